// What a scheme may hold, checked alike when a file is read and before a
// scheme is written, so that no file this program writes is one it refuses.
// Each check gives the reason a user reads, or the empty text.
#pragma once

#include <string>
#include <string_view>

#include "filters/panels.h"
#include "numbers/quoted.h"
#include "schemes/scheme.h"

namespace shrink::schemes {

// Why `key` is no condition of `panel`, naming the other panel when it has
// one by that name; `where` is the JSON object the key was found in.
[[nodiscard]] std::string NotAConditionReason(const Panel& panel, std::string_view where,
                                              std::string_view key);

// Why the box `key` of `panel` cannot hold `text` as it stands: no such box,
// or beyond its limits (a line break in a one-line box among them).
[[nodiscard]] std::string ConditionProblem(const Panel& panel, std::string_view key,
                                           std::string_view text);

// Why the tolerance settings cannot go with the panel's texts.
[[nodiscard]] std::string ToleranceProblem(const Panel& panel, const PanelScheme& panel_scheme);

// The first reason the scheme cannot be written as it is, or the empty text.
[[nodiscard]] std::string SchemeProblem(const Scheme& scheme);

// The scheme as FormatScheme writes it, for a caller that has found no
// SchemeProblem: the check reads every text, up to megabytes, once a save.
[[nodiscard]] std::string FormatCheckedScheme(const Scheme& scheme);

}  // namespace shrink::schemes

// How much the boxes a user pastes into take. A base of a million numbers,
// one a line, pastes into a multi-line box in seconds; tens of megabytes would
// leave the window unanswering for minutes and take gigabytes (the box keeps
// a text block for every line). So a paste that would take a multi-line box
// past either limit is refused as a whole, and a bold-group box takes text up
// to its limit; either way the user is told: nothing is cut without a word.
// The limits and the way a text is counted are the engine's (filters/
// box_limits.h, filters/box_text.h), so that what a box takes a scheme saves.
#pragma once

class QPlainTextEdit;
class QString;
class QWidget;

namespace shrink::gui {

// Whether the multi-line box stays within both limits of a list box with
// `pasted` put in place of its selection (or at its cursor), counted as the
// box's text will read.
[[nodiscard]] bool PasteFits(const QPlainTextEdit& box, const QString& pasted);

// Tells the user, in a message over the box's window, that the paste was too
// long, that nothing of it was pasted, and what the limits are.
void TellPasteRefused(QWidget* box);

// Tells the user that the bold-group box took the text only up to its limit.
void TellBoldGroupBoxFull(QWidget* box);

}  // namespace shrink::gui

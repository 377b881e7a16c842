// The tool windows' forms give each control their windows find a role, once
// (the bases four times, A to D in order): the desktop and the page find
// the controls by these roles, not by their names.
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "forms/intersect_window_forms.h"
#include "forms/three_two_tool_form.h"

namespace shrink::forms {
namespace {

// One role and the number of rows in a form that must carry it.
struct Needed {
  ControlRole role;
  std::size_t count;
};

// Counts the rows whose role equals the given one, so asking for ControlRole::kNone counts the
// rows that carry no role.
std::size_t RowsWithRole(std::span<const ControlRow> form, ControlRole role) {
  std::size_t count = 0;
  for (const ControlRow& row : form) count += row.role == role ? 1 : 0;
  return count;
}

// Checks each needed role for its exact count. It then checks that no other role is present: the
// needed counts plus the kNone rows must add up to the form's size.
void ExpectRoles(std::span<const ControlRow> form, std::span<const Needed> needed,
                 const char* window) {
  std::size_t with_a_role = 0;
  for (const Needed& need : needed) {
    EXPECT_EQ(RowsWithRole(form, need.role), need.count)
        << window << ", role " << static_cast<int>(need.role);
    with_a_role += need.count;
  }
  // For the intersect forms the needed counts add up to 4+1+1+1+1 = 8. A form of N rows therefore
  // needs N-8 rows of kNone, and a row with any role left off the list breaks that sum.
  EXPECT_EQ(with_a_role + RowsWithRole(form, ControlRole::kNone), form.size()) << window;
}

TEST(ToolFormsTest, EveryRoleTheWindowsFindIsThereOnce) {
  // Both intersect windows share one list: four bases, then one row each for the result, its
  // count, the intersect button and the clear button.
  const Needed kIntersect[] = {{ControlRole::kBase, 4},
                               {ControlRole::kResult, 1},
                               {ControlRole::kResultCount, 1},
                               {ControlRole::kIntersect, 1},
                               {ControlRole::kClearBases, 1}};
  ExpectRoles(kLastThreeIntersectForm, kIntersect, "后三交集工具");
  ExpectRoles(kLastTwoIntersectForm, kIntersect, "后二交集工具");
  const Needed kThreeTwo[] = {{ControlRole::kLastThreeInput, 1}, {ControlRole::kLastThreeCount, 1},
                              {ControlRole::kLastTwoInput, 1},   {ControlRole::kLastTwoCount, 1},
                              {ControlRole::kResult, 1},         {ControlRole::kResultCount, 1},
                              {ControlRole::kIntersect, 1},      {ControlRole::kExtract, 1}};
  ExpectRoles(kThreeTwoToolForm, kThreeTwo, "后三后二交集工具");
}

TEST(ToolFormsTest, RoleNameFindsTheRowsInTableOrder) {
  EXPECT_EQ(std::string_view(RoleName(kLastThreeIntersectForm, ControlRole::kBase)), "编辑框1");
  EXPECT_EQ(std::string_view(RoleName(kLastThreeIntersectForm, ControlRole::kBase, 3)), "编辑框4");
  // The third argument counts rows with the role from zero in table order. Index 3 is the fourth
  // base, 编辑框4. Index 4 is past the four bases and gives null, as does a role the form lacks.
  EXPECT_EQ(RoleName(kLastThreeIntersectForm, ControlRole::kBase, 4), nullptr);
  EXPECT_EQ(RoleName(kLastThreeIntersectForm, ControlRole::kExtract), nullptr);
  EXPECT_EQ(std::string_view(RoleName(kThreeTwoToolForm, ControlRole::kExtract)), "按钮2");
}

}  // namespace
}  // namespace shrink::forms

/*
 * Builds the reading order of a control's children and a text dump of the accessibility tree.
 * AccessibleChildren keeps the visible, non-hidden children of a container, sorts them by top and
 * then left, and re-sorts each run that shares a line with its first control from left to right.
 * AccessibleTreeText walks the tree through AppendTree. Each control becomes one Line indented by
 * its depth, its items sit one level deeper, and its children follow. AccessibleRoleName and
 * AccessibleStateText supply the words.
 */
#include "Accessible.h"

#include <algorithm>

#include "Control.h"

namespace {

// Two controls on one line: each one's middle lies within the other's height, as a label's and
// its field's do although their tops differ.
bool SameLine(const TControl& a, const TControl& b) {
  // Coordinates are doubled so the middle (Top + Height / 2) stays whole. For example, `of` with
  // Top 10 and Height 5 gives 25, which lies inside `in` with Top 8 and Height 6, spanning 16..28.
  auto middleWithin = [](const TControl& of, const TControl& in) {
    const int middle2 = 2 * of.Top() + of.Height();
    return middle2 >= 2 * in.Top() && middle2 <= 2 * (in.Top() + in.Height());
  };
  // Both directions are required, so a tall control does not join a short one whose middle merely
  // falls inside it.
  return middleWithin(a, b) && middleWithin(b, a);
}

}  // namespace

std::vector<TControl*> AccessibleChildren(const TControl& control) {
  std::vector<TControl*> children;
  // A control that is not a TWinControl has no children and yields an empty list.
  if (const auto* container = dynamic_cast<const TWinControl*>(&control))
    for (TControl* child : container->Controls())
      if (child->Visible() && child->AccessibleRole() != TAccessibleRole::Hidden) children.push_back(child);
  // Stable, so controls with equal top and left keep the container's order.
  std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  // Lines, each starting at its topmost control, read left to right.
  for (auto line = children.begin(); line != children.end();) {
    // A line ends at the first control, in top order, that does not share a line with the line's
    // first control.
    auto end = std::find_if(line, children.end(), [&](const TControl* c) { return !SameLine(**line, *c); });
    // Within a line only left matters; the earlier top order decides ties.
    std::stable_sort(line, end, [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
    line = end;
  }
  return children;
}

const char* AccessibleRoleName(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Hidden: return "hidden";
    case TAccessibleRole::Window: return "window";
    case TAccessibleRole::Grouping: return "grouping";
    case TAccessibleRole::List: return "list";
    case TAccessibleRole::ListItem: return "list item";
    case TAccessibleRole::PushButton: return "push button";
    case TAccessibleRole::StaticText: return "static text";
    case TAccessibleRole::Link: return "link";
    case TAccessibleRole::Graphic: return "graphic";
    case TAccessibleRole::ToolTip: return "tool tip";
    case TAccessibleRole::Dialog: return "dialog";
    case TAccessibleRole::PopupMenu: return "popup menu";
    case TAccessibleRole::MenuItem: return "menu item";
    case TAccessibleRole::EditableText: return "editable text";
    case TAccessibleRole::Alert: return "alert";
    case TAccessibleRole::CheckBox: return "check box";
    case TAccessibleRole::ComboBox: return "combo box";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown";
}

std::string AccessibleStateText(unsigned state) {
  static const std::pair<TAccessibleState, const char*> Names[] = {
      {asUnavailable, "unavailable"}, {asInvisible, "invisible"}, {asFocusable, "focusable"},
      {asFocused, "focused"},         {asSelectable, "selectable"}, {asSelected, "selected"},
      {asLinked, "linked"},           {asTraversed, "traversed"}, {asDefault, "default"},
      {asChecked, "checked"},         {asMultiLine, "multi-line"},
  };
  std::string text;
  // Flags come out in table order, joined by single spaces: asFocusable | asFocused gives
  // "focusable focused". Bits missing from the table are ignored.
  for (const auto& [flag, name] : Names)
    if (state & flag) text += text.empty() ? name : std::string(" ") + name;
  return text;
}

namespace {

std::string Line(int depth, TAccessibleRole role, const std::string& name, const std::string& value,
                 unsigned state, const std::string& description = {}) {
  // Two spaces per level. Line(1, PushButton, "OK", "", asDefault) gives `  push button "OK"
  // [default]`. The name is always quoted, even when empty; value and description appear only when
  // non-empty.
  std::string line(2 * depth, ' ');
  line += AccessibleRoleName(role);
  line += " \"" + name + "\"";
  if (!value.empty()) line += " value=\"" + value + "\"";
  if (!description.empty()) line += " description=\"" + description + "\"";
  if (state != asNone) line += " [" + AccessibleStateText(state) + "]";
  return line + "\n";
}

void AppendTree(const TControl& control, int depth, std::string& text) {
  text += Line(depth, control.AccessibleRole(), control.AccessibleName(), control.AccessibleValue(),
               control.AccessibleState(), control.AccessibleDescription());
  for (int i = 0; i < control.AccessibleItemCount(); ++i) {
    const TAccessibleItem item = control.AccessibleItem(i);
    // Items carry no value or description.
    text += Line(depth + 1, item.Role, item.Name, {}, item.State);
  }
  for (const TControl* child : AccessibleChildren(control)) AppendTree(*child, depth + 1, text);
}

}  // namespace

std::string AccessibleTreeText(const TControl& root) {
  std::string text;
  AppendTree(root, 0, text);
  return text;
}

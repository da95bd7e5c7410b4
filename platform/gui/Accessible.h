// What assistive technology (screen readers, magnifiers, voice control) is told about a control:
// its role, name, state and value, its items, and the changes worth announcing. The shared
// controls say it once; each backend hands it to its platform's accessibility interface.
#pragma once

#include <string>
#include <vector>

class TControl;

enum class TAccessibleRole {
  Hidden,  // decoration or an effect: left out of the tree
  Window,
  Grouping,
  List,
  ListItem,
  PushButton,
  StaticText,
  Link,
  Graphic,
  ToolTip,
  Dialog,
  PopupMenu,
  MenuItem,
  EditableText,
  Alert,  // a message that appears by itself (a field's error line); read out when it shows
  CheckBox,
  ComboBox,  // a drop-down list to choose one of; its value is the chosen entry
};

// Combine with |.
enum TAccessibleState : unsigned {
  asNone = 0,
  asUnavailable = 1u << 0,  // disabled, itself or through a parent
  asInvisible = 1u << 1,    // not on screen
  asFocusable = 1u << 2,
  asFocused = 1u << 3,
  asSelectable = 1u << 4,
  asSelected = 1u << 5,
  asLinked = 1u << 6,
  asTraversed = 1u << 7,    // a link shown as visited
  asDefault = 1u << 8,      // the button Enter presses
  asChecked = 1u << 9,      // a check box that is set
  asMultiLine = 1u << 10,   // a text field of several lines
};

// A part of a control that is not a control of its own (a list's entry, a menu's command).
struct TAccessibleItem {
  TAccessibleRole Role = TAccessibleRole::ListItem;
  std::string Name;
  unsigned State = asNone;
};

// What a control announces; `item` is the index of one of its items, or -1 for the control.
enum class TAccessibleEvent {
  Focus,            // the keyboard focus is on `item` now
  Selection,        // `item` is now the only selected one
  SelectionRemove,  // `item` is no longer selected
  Reorder,          // the items changed places
  StateChange,
  NameChange,
  DescriptionChange,
  Alert,       // an alert (TAccessibleRole::Alert) was shown; raised by the control itself
  PopupStart,  // a menu opened; it has the keyboard now
  PopupEnd,    // it closed: the keyboard is back where it was
  ValueChange,  // the control's value changed (a choice, a text)
};

// The children of `control` that the tree shows, in reading order (line by line from the top, each
// line left to right; a label and the field beside it are one line): those not hidden and not
// hidden from the tree.
std::vector<TControl*> AccessibleChildren(const TControl& control);

// One line per object, indented by depth: role, quoted name, value and state; items under
// their control. What a screen reader's object browser shows, for tests and dumps.
std::string AccessibleTreeText(const TControl& root);

const char* AccessibleRoleName(TAccessibleRole role);
std::string AccessibleStateText(unsigned state);

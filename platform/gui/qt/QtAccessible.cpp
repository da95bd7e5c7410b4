#include "QtAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <map>

#include "ControlWidget.h"
#include "QtPeer.h"
#include "RankListWidget.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

namespace {

QAccessible::Role ToQtRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Hidden: return QAccessible::NoRole;
    case TAccessibleRole::Window: return QAccessible::Window;
    case TAccessibleRole::Grouping: return QAccessible::Grouping;
    case TAccessibleRole::List: return QAccessible::List;
    case TAccessibleRole::ListItem: return QAccessible::ListItem;
    case TAccessibleRole::PushButton: return QAccessible::Button;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::Link: return QAccessible::Link;
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::ToolTip: return QAccessible::ToolTip;
    case TAccessibleRole::Dialog: return QAccessible::Dialog;
    case TAccessibleRole::PopupMenu: return QAccessible::PopupMenu;
    case TAccessibleRole::MenuItem: return QAccessible::MenuItem;
    case TAccessibleRole::EditableText: return QAccessible::EditableText;
    // What AT-SPI calls a notification is read out when it shows.
    case TAccessibleRole::Alert: return QAccessible::Notification;
    case TAccessibleRole::CheckBox: return QAccessible::CheckBox;
    case TAccessibleRole::ComboBox: return QAccessible::ComboBox;
  }
  return QAccessible::NoRole;
}

// The shared state laid over what Qt knows of the widget (active window, offscreen, ...).
QAccessible::State WithState(QAccessible::State state, unsigned shared) {
  state.disabled = (shared & asUnavailable) != 0;
  state.invisible = (shared & asInvisible) != 0;
  state.focusable = (shared & asFocusable) != 0;
  state.focused = (shared & asFocused) != 0;
  state.selectable = (shared & asSelectable) != 0;
  state.selected = (shared & asSelected) != 0;
  state.linked = (shared & asLinked) != 0;
  state.traversed = (shared & asTraversed) != 0;
  state.defaultButton = (shared & asDefault) != 0;
  state.checked = (shared & asChecked) != 0;
  state.multiLine = (shared & asMultiLine) != 0;
  return state;
}

// The control a widget of this layer shows: its own, or for the list (whose widget is Qt's) the
// child of the parent's control that the widget's peer belongs to.
TControl* ControlOf(const QWidget* widget) {
  if (const auto* own = dynamic_cast<const TControlWidget*>(widget)) return &own->Control();
  const TQtPeer* peer = TQtPeer::FromWidget(widget);
  if (!peer || !widget->parentWidget()) return nullptr;
  const auto* parent = dynamic_cast<const TWinControl*>(ControlOf(widget->parentWidget()));
  if (!parent) return nullptr;
  for (TControl* child : parent->Controls())
    if (&child->Peer() == peer) return child;
  return nullptr;
}

class TControlAccessible;

QAccessibleInterface* InterfaceOf(const TControl& control) {
  return QAccessible::queryAccessibleInterface(static_cast<TQtPeer&>(control.Peer()).Widget());
}

// One item of a control (a list's entry): no widget of its own.
class TItemAccessible final : public QAccessibleInterface {
 public:
  TItemAccessible(TControlAccessible& owner, int index) : FOwner(owner), FIndex(index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  TAccessibleItem Item() const;

  TControlAccessible& FOwner;
  int FIndex;
};

class TControlAccessible final : public QAccessibleWidget {
 public:
  TControlAccessible(QWidget* widget, TControl& control)
      : QAccessibleWidget(widget, ToQtRole(control.AccessibleRole())), FControl(control) {}
  ~TControlAccessible() override {
    for (const auto& [index, id] : FItems) QAccessible::deleteAccessibleInterface(id);
  }

  TControl& Control() const { return FControl; }
  QWidget* Widget() const { return widget(); }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return QString::fromStdString(FControl.AccessibleName());
      case QAccessible::Value: return QString::fromStdString(FControl.AccessibleValue());
      case QAccessible::Description: return QString::fromStdString(FControl.AccessibleDescription());
      default: return QAccessibleWidget::text(t);
    }
  }
  // The label of this control, and the controls this one labels.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    if (match.testFlag(QAccessible::Label) && FControl.AccessibleLabel())
      if (QAccessibleInterface* label = InterfaceOf(*FControl.AccessibleLabel()))
        found.append({label, QAccessible::Label});
    if (match.testFlag(QAccessible::Labelled) && FControl.Parent())
      for (const TControl* sibling : FControl.Parent()->Controls())
        if (sibling->AccessibleLabel() == &FControl)
          if (QAccessibleInterface* labelled = InterfaceOf(*sibling)) found.append({labelled, QAccessible::Labelled});
    return found;
  }
  QAccessible::Role role() const override { return ToQtRole(FControl.AccessibleRole()); }
  QAccessible::State state() const override {
    return WithState(QAccessibleWidget::state(), FControl.AccessibleState());
  }

  // The shared children, then the items.
  int childCount() const override {
    return static_cast<int>(AccessibleChildren(FControl).size()) + FControl.AccessibleItemCount();
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    const std::vector<TControl*> children = AccessibleChildren(FControl);
    if (index < static_cast<int>(children.size())) return InterfaceOf(*children[index]);
    const int item = index - static_cast<int>(children.size());
    return item < FControl.AccessibleItemCount() ? Item(item) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* wanted) const override {
    for (int i = 0, count = childCount(); i < count; ++i)
      if (child(i) == wanted) return i;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    for (int i = 0, count = childCount(); i < count; ++i) {
      QAccessibleInterface* candidate = child(i);
      if (!candidate) continue;
      if (candidate->state().focused) return candidate;
      if (QAccessibleInterface* inner = candidate->focusChild()) return inner;
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!FControl.AccessibleAction().empty()) names.prepend(pressAction());
    return names;
  }
  QString localizedActionName(const QString& name) const override {
    if (name == pressAction()) return QString::fromStdString(FControl.AccessibleAction());
    return QAccessibleWidget::localizedActionName(name);
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && !FControl.AccessibleAction().empty())
      Application().Guard([&] { FControl.DoAccessibleAction(); });
    else
      QAccessibleWidget::doAction(name);
  }

  // Items keep one object per index for as long as the control lives, as Qt's ids require.
  QAccessibleInterface* Item(int index) const {
    auto found = FItems.find(index);
    if (found == FItems.end())
      found = FItems.emplace(index, QAccessible::registerAccessibleInterface(
                                        new TItemAccessible(const_cast<TControlAccessible&>(*this), index)))
                  .first;
    return QAccessible::accessibleInterface(found->second);
  }

 private:
  TControl& FControl;
  mutable std::map<int, QAccessible::Id> FItems;
};

bool TItemAccessible::isValid() const { return FOwner.isValid() && FIndex < FOwner.Control().AccessibleItemCount(); }
QWindow* TItemAccessible::window() const { return FOwner.window(); }
QAccessibleInterface* TItemAccessible::parent() const { return &FOwner; }
TAccessibleItem TItemAccessible::Item() const { return FOwner.Control().AccessibleItem(FIndex); }
QAccessible::Role TItemAccessible::role() const { return ToQtRole(Item().Role); }

QString TItemAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? QString::fromStdString(Item().Name) : QString();
}

QAccessible::State TItemAccessible::state() const {
  QAccessible::State state = WithState({}, Item().State);
  state.offscreen = rect().isEmpty();
  return state;
}

QRect TItemAccessible::rect() const {
  const auto* list = qobject_cast<const QListWidget*>(FOwner.Widget());
  if (!list) {
    // An item the control draws itself says where it is, in the widget's own coordinates.
    const TRect area = FOwner.Control().AccessibleItemRect(FIndex);
    if (area.IsEmpty()) return {};
    return QRect(FOwner.Widget()->mapToGlobal(QPoint(area.Left, area.Top)), QSize(area.Width(), area.Height()));
  }
  const QRect row = list->visualItemRect(list->item(FIndex)).intersected(list->viewport()->rect());
  return row.isEmpty() ? QRect() : QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size());
}

// Qt leaves popup windows out of the application's children. A screen reader that cannot find an
// open menu's place among them takes the menu for a stale object and never says that it opened.
class TApplicationAccessible final : public QAccessibleApplication {
 public:
  int childCount() const override {
    return QAccessibleApplication::childCount() + static_cast<int>(OpenMenus().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QWidget*> menus = OpenMenus();
    return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - windows]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* wanted) const override {
    if (const int window = QAccessibleApplication::indexOfChild(wanted); window >= 0) return window;
    const int menu = wanted ? OpenMenus().indexOf(qobject_cast<QWidget*>(wanted->object())) : -1;
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
  }

 private:
  static QList<QWidget*> OpenMenus() {
    QList<QWidget*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->windowType() == Qt::Popup && widget->isVisible() && ControlOf(widget)) menus.append(widget);
    return menus;
  }
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
  if (object == qApp) return new TApplicationAccessible;
  auto* widget = qobject_cast<QWidget*>(object);
  // Qt's own fields and check boxes keep Qt's objects, which read their text and caret or check;
  // the peer names them. Qt's drop-down list is not among them: on Linux its object's name is the
  // chosen entry, and only Qt's own labels would name it.
  if (!widget || qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
      qobject_cast<QCheckBox*>(widget))
    return nullptr;
  TControl* control = ControlOf(widget);
  return control ? new TControlAccessible(widget, *control) : nullptr;
}

// The control's item that has the keyboard, or -1.
int FocusedItem(const TControl& control) {
  for (int item = 0; item < control.AccessibleItemCount(); ++item)
    if (control.AccessibleItem(item).State & asFocused) return item;
  return -1;
}

// A focus event for `widget`, or for its focused item when it has one.
void AnnounceFocus(QWidget* widget) {
  QAccessibleEvent notice(widget, QAccessible::Focus);
  if (const TControl* control = ControlOf(widget))
    if (const int item = FocusedItem(*control); item >= 0)
      notice.setChild(static_cast<int>(AccessibleChildren(*control).size()) + item);
  QAccessible::updateAccessibility(&notice);
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(AccessibleFactory);
  // Qt tells of the widget the focus comes to (back from a dialog, or by Tab), not of the item in it
  // that has the keyboard: that item is told of after it, as the Win32 backend does.
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    const QPointer<QWidget> widget = now;
    QMetaObject::invokeMethod(
        qApp,
        [widget] {
          if (!widget || !widget->hasFocus() || !QAccessible::isActive()) return;
          if (const TControl* control = ControlOf(widget); control && FocusedItem(*control) >= 0) AnnounceFocus(widget);
        },
        Qt::QueuedConnection);
  });
}

void NotifyAccessible(QWidget* widget, TAccessibleEvent event, int item) {
  if (!QAccessible::isActive()) return;
  switch (event) {
    case TAccessibleEvent::StateChange: {
      QAccessible::State changed;
      changed.disabled = changed.focused = changed.selected = true;
      QAccessibleStateChangeEvent change(widget, changed);
      QAccessible::updateAccessibility(&change);
      return;
    }
    // Qt announces these itself: a description when the peer hands it over, a widget (an alert
    // among them) when it shows, the value of its own widgets (the only ones that have one).
    case TAccessibleEvent::DescriptionChange:
    case TAccessibleEvent::Alert:
    case TAccessibleEvent::ValueChange:
      return;
    // AT-SPI has no menu start and end: a screen reader hears of a menu when the focus goes into
    // it, and of the return when the focus comes back.
    case TAccessibleEvent::PopupStart:
      AnnounceFocus(widget);
      return;
    case TAccessibleEvent::PopupEnd:
      if (QWidget* focus = QApplication::focusWidget()) AnnounceFocus(focus);
      return;
    default:
      break;
  }
  static const QAccessible::Event Types[] = {QAccessible::Focus,         QAccessible::Selection,
                                             QAccessible::SelectionRemove, QAccessible::ObjectReorder,
                                             QAccessible::StateChanged,  QAccessible::NameChanged};
  QAccessibleEvent notice(widget, Types[static_cast<int>(event)]);
  // Items come after the control's children.
  if (const TControl* control = ControlOf(widget); control && item >= 0)
    notice.setChild(static_cast<int>(AccessibleChildren(*control).size()) + item);
  QAccessible::updateAccessibility(&notice);
}

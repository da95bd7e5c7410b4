"""The running program's accessible tree as AT-SPI shows it to a screen reader: the named
controls, the list named by its header, the focus events of its first Down, a click and each
Down, the create button's state, the sheet preview as a tooltip, the list's context menu found
through its focus events, named, among the application's children, and the focus back on the
list when it closes, the message dialog its test sheet ends in (no word processor on the
program's PATH), the correction dialog of its last item with the error line that describes a
field and shows as a notification and the focus back on the selected entry when it closes, the
fill dialog of its first item with every control named by its label, the help page reached
through the button's action and left with Esc, its links not visited.
Optionally writes the trees."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "TavreloPrint"
# Seconds a condition may take to come when other work loads the machine; no duration is asserted.
PATIENCE = float(os.environ.get("TAVRELO_TEST_PATIENCE", "90"))
LOGO = "Tavrelo — самоклеящиеся этикетки"
HEADER = "Артикул        Размеры (мм)          К-во"
MISSING_OFFICE = "Не могу запустить MS Word\nНужен LibreOffice Writer: установите пакет libreoffice-writer"
FILL = "Заполнить этикетки…"
TEST_SHEET = "Пробный лист на обычной бумаге"
CORRECTION = "Поправка печати…"
# Without a data file, as the dialog first shows.
FILL_CONTROLS = [("text", "Текст на этикетке"), ("push button", "Вставить поле"), ("text", "Данные"),
                 ("push button", "Выбрать…"), ("check box", "Первая строка — названия столбцов"),
                 ("text", "Сколько этикеток"), ("combo box", "Выравнивание"), ("combo box", "Размер шрифта"),
                 ("list", "Начать с этикетки"), ("push button", "Новый лист"), ("combo box", "Штрихкод"),
                 ("text", "значение"), ("combo box", "Место"), ("push button", "Создать"),
                 ("push button", "Отмена")]
HINT = "Число от −10 до 10 с шагом 0,1, например 1,5 или -0,5"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def wait_for(probe, what, seconds=PATIENCE):
    """Polls probe() until it gives something true; records a failure on timeout. Events that
    came meanwhile are delivered."""
    end = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            result = probe()
        except Exception:  # the tree may be changing under us
            result = None
        if result or time.monotonic() > end:
            check(result, what)
            return result
        time.sleep(0.1)


focus_events = []


def on_focus(event):
    if event.detail1:
        focus_events.append(event.source)


# (type, role, name, detail1) of every event heard, as a screen reader hears them.
heard = []
HEARD_TYPES = ("object:state-changed:focused", "object:state-changed:showing",
               "object:property-change:accessible-description")


def on_event(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:  # the source may be gone already
        pass


def heard_since(start, type_, role, name_prefix, detail1=1):
    return any(t == type_ and r == role and (n or "").startswith(name_prefix) and d == detail1
               for t, r, n, d in heard[start:])


def wait_heard(start, type_, role, name_prefix, what):
    return wait_for(lambda: heard_since(start, type_, role, name_prefix), "%s (heard: %s)" % (what, heard[start:]))


def states(node):
    state = node.getState()
    names = []
    for flag, name in ((pyatspi.STATE_SENSITIVE, "sensitive"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                       (pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTABLE, "selectable"),
                       (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_SHOWING, "showing"),
                       (pyatspi.STATE_EDITABLE, "editable"), (pyatspi.STATE_IS_DEFAULT, "default")):
        if state.contains(flag):
            names.append(name)
    return names


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def tree_text(node, depth=0):
    text = "%s%s \"%s\" [%s]" % ("  " * depth, node.getRoleName(), node.name, " ".join(states(node)))
    if text_of(node) is not None and node.getRoleName() == "text":
        text += " text=\"%s\"" % text_of(node)
    text += "\n"
    for child in children(node):
        text += tree_text(child, depth + 1)
    return text


def find(node, predicate):
    if predicate(node):
        return node
    for child in children(node):
        found = find(child, predicate)
        if found:
            return found
    return None


def all_nodes(node):
    return [node] + [n for child in children(node) for n in all_nodes(child)]


def by_name(root, name, role=None):
    return find(root, lambda n: n.name == name and (role is None or n.getRoleName() == role))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == APP_NAME and app.childCount > 0:
            return app
    return None


def focused_item(lst):
    for item in children(lst):
        if item.getState().contains(pyatspi.STATE_FOCUSED):
            return item.name
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def right_click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "3"], check=True)


def top_level(app, role, prefix):
    return find(app, lambda n: n.getRoleName() == role and n.name.startswith(prefix) and
                n.getState().contains(pyatspi.STATE_SHOWING))


def opened_menu():
    """The menu a focus event came from, as a screen reader meets it."""
    for source in focus_events:
        if source.getRoleName() == "menu item" and source.parent is not None:
            return source.parent
    return None


def menu_and_dialogs(app, lst):
    """The preview, the context menu and both dialogs; gives their trees."""
    texts = ""
    fourth = children(lst)[3].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = fourth.x + 40, fourth.y + fourth.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    preview = wait_for(lambda: top_level(app, "tool tip", "KT5104 ·"), "the preview is a tooltip named \"KT5104 ·…\"")
    if preview:
        texts += "\n# Linux, AT-SPI: the sheet preview under the pointer\n" + tree_text(preview)

    # Opened and closed again: the menu is heard by its name as it opens, the entry as the
    # keyboard comes back to it.
    start = len(heard)
    right_click(x, y)
    wait_heard(start, "object:state-changed:focused", "popup menu", "Артикул KT5104",
               "the opened menu takes the focus, named «Артикул KT5104»")
    start = len(heard)
    key("Escape")
    wait_heard(start, "object:state-changed:focused", "list item", "KT5104",
               "the closed menu hands the focus back to the entry KT5104")

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    right_click(x, y)
    wait_for(lambda: not top_level(app, "tool tip", ""), "the preview goes when the menu opens")
    key("Down")
    menu = wait_for(opened_menu, "a focus event from a menu item")
    if menu:
        items = children(menu)
        check(menu.getRoleName() == "popup menu", "the menu is a popup menu: " + menu.getRoleName())
        # A screen reader says nothing of a menu it cannot find among the application's children.
        place = menu.getIndexInParent()
        check(place >= 0 and menu.parent == app and app.getChildAtIndex(place) == menu,
              "the open menu has its place among the application's children: index %d" % place)
        check([(i.getRoleName(), i.name) for i in items] ==
              [("menu item", FILL), ("menu item", TEST_SHEET), ("menu item", CORRECTION)],
              "the menu's three items, named, the line between them not told of: %s" % [i.name for i in items])
        check(items[0].getState().contains(pyatspi.STATE_FOCUSED), "Down focuses the first item")
        texts += "\n# Linux, AT-SPI: the list's context menu, the first item focused\n" + tree_text(menu)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    # The next Down passes the line: the test sheet is heard.
    start = len(heard)
    key("Down")
    wait_heard(start, "object:state-changed:focused", "menu item", TEST_SHEET, "the next Down focuses the test sheet")
    key("Return")

    message = wait_for(lambda: top_level(app, "dialog", "Tavreloprint"), "the message dialog is a dialog named by its title")
    if message:
        check(by_name(message, MISSING_OFFICE, "label") is not None,
              "the message is readable as a label and says what to install")
        check(by_name(message, "OK", "push button") is not None, "the message dialog's OK is a push button")
        texts += "\n# Linux, AT-SPI: the message dialog\n" + tree_text(message)
    key("Return")
    wait_for(lambda: not top_level(app, "dialog", "Tavreloprint"), "Return closes the message dialog")

    start = len(heard)
    right_click(x, y)
    wait_heard(start, "object:state-changed:focused", "popup menu", "Артикул", "the menu opens again")
    key("End")
    key("Return")
    dialog = wait_for(lambda: top_level(app, "dialog", "Поправка печати — "), "the correction dialog is a dialog named by its title")
    if dialog:
        shown = [(n.getRoleName(), n.name) for n in children(dialog)]
        check(shown == [("label", "Сдвиг вправо, мм"), ("text", "Сдвиг вправо, мм"), ("label", "Сдвиг вниз, мм"),
                        ("text", "Сдвиг вниз, мм"), ("push button", "OK"), ("push button", "Отмена")],
              "the dialog reads each label, then its field named by it, then OK and «Отмена»: %s" % shown)
        fields = [n for n in children(dialog) if n.getRoleName() == "text"]
        check(all(text_of(f) == "0" for f in fields), "the fields' texts are readable: %s" % [text_of(f) for f in fields])
        check(fields and fields[0].getState().contains(pyatspi.STATE_FOCUSED), "the first field has the focus")
        check(fields and fields[0].getState().contains(pyatspi.STATE_EDITABLE), "the fields are editable")
        texts += "\n# Linux, AT-SPI: the correction dialog\n" + tree_text(dialog)
        # A value it refuses: the error line shows as a notification and describes the field.
        start = len(heard)
        subprocess.run(["xdotool", "type", "--clearmodifiers", "abc"], check=True)
        wait_for(lambda: fields and text_of(fields[0]) == "abc", "the first field takes the typed text")
        key("Return")
        wait_heard(start, "object:state-changed:showing", "notification", HINT,
                   "the refused value's error line shows as a notification")
        wait_for(lambda: fields and fields[0].description == HINT, "the first field is described by its error line")
        check(fields and fields[1].description == "", "the second field has no description")
        texts += "\n# Linux, AT-SPI: the correction dialog after a refused value\n" + tree_text(dialog)
    start = len(heard)
    key("Escape")
    wait_for(lambda: not top_level(app, "dialog", "Поправка печати — "), "Esc closes the correction dialog")
    wait_heard(start, "object:state-changed:focused", "list item", "KT5104",
               "the closed dialog hands the focus back to the entry KT5104")

    # The fill dialog from the menu's first item: each control named by the text that labels it, the
    # focus in the text.
    start = len(heard)
    right_click(x, y)
    wait_heard(start, "object:state-changed:focused", "popup menu", "Артикул", "the menu opens once more")
    key("Home")
    key("Return")
    dialog = wait_for(lambda: top_level(app, "dialog", "Заполнение этикеток — KT5104 "),
                      "the fill dialog is a dialog named by its title")
    if dialog:
        shown = [(n.getRoleName(), n.name) for n in all_nodes(dialog) if n.getState().contains(pyatspi.STATE_SHOWING)]
        for control in FILL_CONTROLS:
            check(control in shown, "the fill dialog shows %s named «%s»: %s" % (control[0], control[1], shown))
        text = by_name(dialog, "Текст на этикетке", "text")
        wait_for(lambda: text and text.getState().contains(pyatspi.STATE_FOCUSED), "the fill dialog opens in its text")
        texts += "\n# Linux, AT-SPI: the fill dialog\n" + tree_text(dialog)
    key("Escape")
    wait_for(lambda: not top_level(app, "dialog", "Заполнение этикеток — "), "Esc closes the fill dialog")
    return texts


def main():
    dump = sys.argv[1] if len(sys.argv) > 1 else ""
    app = wait_for(application, "the program appears on the accessibility bus")
    if not app:
        return 1
    for type_ in HEARD_TYPES:
        pyatspi.Registry.registerEventListener(on_event, type_)
    window = wait_for(lambda: by_name(app, "TavreloPrint ", "frame"), "a frame named \"TavreloPrint \"")
    if not window:
        return 1
    subprocess.run(["xdotool", "search", "--sync", "--name", "^TavreloPrint $", "windowfocus", "--sync"], check=True)

    main_page = by_name(window, "Главная страница")
    check(main_page is not None, "the main page is a named grouping")
    for name, role in ((LOGO, "image"), ("Справка", "push button"), ("Создать шаблон Word", "push button"),
                       (HEADER, "label")):
        check(by_name(window, name, role) is not None, "%s named \"%s\"" % (role, name))
    lst = find(window, lambda n: n.getRoleName() == "list")
    check(lst is not None and lst.childCount == 20, "a list with twenty items")
    if lst is None:
        return 1
    check(lst.name == HEADER, "the list is named by its header: \"%s\"" % lst.name)
    labels = [target for relation in lst.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    check([(n.getRoleName(), n.name) for n in labels] == [("label", HEADER)],
          "the list is labelled by the header: %s" % [(n.getRoleName(), n.name) for n in labels])
    check(children(lst)[5].name.startswith("KT5106"), "row 6 is named by its text")
    check(children(lst)[5].getRoleName() == "list item", "the rows are list items")
    # The decorations are not there: every object has a name.
    unnamed = find(window, lambda n: not n.name and n.getRoleName() != "frame")
    check(unnamed is None, "no unnamed object (shapes, lines, reflection) in the tree")
    create = by_name(window, "Создать шаблон Word")
    check(not create.getState().contains(pyatspi.STATE_SENSITIVE), "the create button is disabled at start")
    before_click = tree_text(window)

    # The first Down selects the first entry, and a screen reader hears the focus go there.
    wait_for(lambda: lst.getState().contains(pyatspi.STATE_FOCUSED), "the list has the focus at start")
    start = len(heard)
    key("Down")
    wait_heard(start, "object:state-changed:focused", "list item", "KT5101", "the first Down: a focus event for KT5101")

    # A click on the third row, found where AT-SPI says it is.
    third = children(lst)[2]
    box = third.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    wait_for(lambda: (focused_item(lst) or "").startswith("KT5103"), "the clicked row is the focused item")
    wait_for(lambda: create.getState().contains(pyatspi.STATE_SENSITIVE), "the create button is enabled by the click")
    for expected in ("KT5104", "KT5105"):
        key("Down")
        wait_for(lambda: (focused_item(lst) or "").startswith(expected), "Down moves the focus to " + expected)
    key("Up")
    wait_for(lambda: (focused_item(lst) or "").startswith("KT5104"), "Up moves the focus back to KT5104")
    after_keys = tree_text(window)
    popups = menu_and_dialogs(app, lst)
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)

    # The help page through the button's action, as a screen reader's user would press it.
    help_button = by_name(window, "Справка", "push button")
    action = help_button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names or "press" in names, "the help button has a press action: %s" % names)
    action.doAction(names.index("Press") if "Press" in names else 0)
    help_page = wait_for(lambda: by_name(window, "Справка", "panel") or
                         find(window, lambda n: n.name == "Справка" and n.getRoleName() != "push button"),
                         "the help page appears as a named grouping")
    wait_for(lambda: by_name(window, "Главная страница") is None, "the main page leaves the tree")
    links = [n for n in children(help_page)] if help_page else []
    links = [n for n in links if n.getRoleName() == "link"]
    check(len(links) == 2, "the help page has two links")
    check(not any(n.getState().contains(pyatspi.STATE_VISITED) for n in links), "no link is visited before use")
    back = by_name(window, "Назад", "push button")
    check(back is not None and back.getState().contains(pyatspi.STATE_FOCUSED), "«Назад» has the focus")
    key("Tab")
    wait_for(lambda: links and links[0].getState().contains(pyatspi.STATE_FOCUSED), "Tab reaches the first link")
    help_text = tree_text(window)
    key("Escape")
    wait_for(lambda: by_name(window, "Главная страница") is not None, "Esc returns to the main page")

    if dump:
        with open(dump, "w", encoding="utf-8") as out:
            out.write("# Linux, AT-SPI: the main page at start\n" + before_click)
            out.write("\n# Linux, AT-SPI: the main page after a click on row 3, Down, Down, Up\n" + after_keys)
            out.write(popups)
            out.write("\n# Linux, AT-SPI: the help page, the focus on the first link\n" + help_text)
    return 1 if failures else 0


sys.exit(main())

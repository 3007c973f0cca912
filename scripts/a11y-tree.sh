#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in Velnora: starts the program under Xvfb with
# Qt's Linux accessibility on, on a small library in a temporary home, walks
# it through its windows by the accessibility interface itself (typing into
# named boxes, pressing named buttons, keys through xdotool) and prints, for
# each window or panel, the tree of its controls (role | name | description |
# actions) and a count line:
#
#   == Main: 29 controls, 29 named, 0 tool tip only, 0 nothing, 12 focusable
#
#   scripts/a11y-tree.sh [build-folder]            (default: build)
#   scripts/a11y-tree.sh build > a11y.txt          (read at leisure)
#
# Needs, for this script only (not for building or testing Velnora):
#   xvfb-run (xvfb), dbus-run-session (dbus), xdotool,
#   at-spi2-core (the accessibility bus and registry),
#   python3 with gi and the Atspi typelib (python3-gi, gir1.2-atspi-2.0):
#     apt-get install xvfb dbus xdotool at-spi2-core python3-gi gir1.2-atspi-2.0
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
py=/usr/bin/python3   # the system's, where python3-gi lives
[ -x "$py" ] || py=python3
for tool in xvfb-run dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "a11y-tree: $tool is missing (see the head of this script)" >&2; exit 1; }
done
launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n 1)
[ -n "$launcher" ] || { echo "a11y-tree: at-spi2-core is missing: apt-get install at-spi2-core" >&2; exit 1; }
"$py" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null ||
    { echo "a11y-tree: python3-gi with Atspi is missing: apt-get install python3-gi gir1.2-atspi-2.0" >&2; exit 1; }
cmake --build "$build" --target velnora velnora-cli >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
"$build/velnora-cli" --home "$work/home" import "$root/scripts/booklet-sample.csv" >/dev/null

cat >"$work/walk.py" <<'PY'
import subprocess, sys, time
import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi

INTERACTIVE = {'push button', 'toggle button', 'check box', 'radio button', 'text', 'password text', 'entry',
               'list', 'list box', 'tree', 'tree table', 'table', 'scroll bar', 'combo box', 'spin button',
               'slider', 'page tab', 'menu button'}

def program():
    for _ in range(60):
        d = Atspi.get_desktop(0)
        for i in range(d.get_child_count()):
            a = d.get_child_at_index(i)
            if a is not None and (a.get_name() or '').lower().startswith('velnora'):
                return a
        time.sleep(0.5)
    sys.exit('a11y-tree: the program did not appear on the accessibility bus')

def showing(o):
    return o.get_state_set().contains(Atspi.StateType.SHOWING)

def actions(o):
    a = o.get_action_iface()
    return [a.get_action_name(i) for i in range(a.get_n_actions())] if a else []

def walk(o, depth, out):
    """(depth, object) for o and everything showing under it."""
    try:
        if not showing(o):
            return
    except Exception:
        return
    out.append((depth, o))
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is not None:
            walk(c, depth + 1, out)

def windows():
    app = program()
    out = []
    for i in range(app.get_child_count()):
        walk(app.get_child_at_index(i), 0, out)
    return out

seen = set()

def ident(o):
    e = o.get_extents(Atspi.CoordType.SCREEN)
    return (o.get_role_name(), e.x, e.y, e.width, e.height)

def dump(label, title=None, only_new=False):
    """Prints the showing tree of the window called title (every window when
    None) and counts its interactive controls; only_new: only those not seen
    by the previous dump (a panel opened in a window) are counted and marked *."""
    time.sleep(1.5)
    tree = windows()
    if title is not None:
        kept, inside = [], False
        for depth, o in tree:
            if depth == 0:
                inside = o.get_name() == title
            if inside:
                kept.append((depth, o))
        tree = kept
    named = tip = nothing = focusable = total = 0
    print('\n== ' + label)
    for depth, o in tree:
        role, name, desc = o.get_role_name(), o.get_name(), o.get_description()
        new = ident(o) not in seen
        if role in INTERACTIVE and (new or not only_new):
            total += 1
            if name.strip():
                named += 1
            elif desc.strip():
                tip += 1
            else:
                nothing += 1
            if o.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                focusable += 1
        mark = '*' if (new and only_new) else ' '
        print('%s%s%s | %r | %r | %s' % (mark, '  ' * depth, role, name, desc, ','.join(actions(o))))
    for _, o in tree:
        seen.add(ident(o))
    line = '== %s: %d controls, %d named, %d tool tip only, %d nothing, %d focusable' % (
        label, total, named, tip, nothing, focusable)
    print(line)
    with open(sys.argv[2], 'a') as summary:
        summary.write(line + '\n')

def find(name, roles, nth=0):
    hits = [o for _, o in windows() if o.get_name() == name and o.get_role_name() in roles]
    if len(hits) <= nth:
        sys.exit('a11y-tree: no showing %s named %r' % ('/'.join(roles), name))
    return hits[nth]

def type_into(name, text, nth=0):
    o = find(name, {'text', 'password text', 'entry'}, nth)
    o.get_editable_text_iface().set_text_contents(text)

def press(name):
    o = find(name, {'push button', 'toggle button', 'check box', 'menu item'})
    a = o.get_action_iface()
    for i in range(a.get_n_actions()):
        if a.get_action_name(i) in ('Press', 'press', 'Toggle', 'click'):
            a.do_action(i)
            time.sleep(1)
            return
    sys.exit('a11y-tree: %r has no press action' % name)

def popup_keys(*k):
    # The open pop-up holds the keyboard.
    subprocess.run(['xdotool', 'key', '--delay', '150'] + list(k), check=False)
    time.sleep(1.5)

def forget():
    seen.clear()

step = sys.argv[1]
if step == 'first':
    dump('Password (first start)')
    type_into('Yeni Kullanıcı Adı', 'okur')
    type_into('Yeni Şifre', 'gizli123', 0)
    type_into('Yeni Şifre (yeniden)', 'gizli123')
    press('Kaydet')
else:
    dump('Log-in')
    forget()
    type_into('Kullanıcı Adı', 'okur')
    type_into('Şifre', 'gizli123')
    press('Giriş')
    time.sleep(3)
    forget()
    dump('Main', 'Velnora')
    # Menus are pop-ups, outside the tree (a screen reader follows them by
    # focus): opened by a press, walked by keys.
    press('Ara')
    popup_keys('Down', 'Down', 'Down', 'Return')      # Şiire Göre Ara
    dump('Search panel (its controls marked *)', 'Velnora', only_new=True)
    press('Arama')                                        # closes the panel
    press('Dosya')
    popup_keys('Down', 'Down', 'Down', 'Down', 'Return')   # Şiir Yaz (F3)
    time.sleep(4)
    forget()
    dump('Writing (F3)', 'Şiir Yazma')
    press('Kapat')
    time.sleep(3)
    press('Dosya')
    popup_keys('Down', 'Return')                          # Şair Veritabanı (F2)
    time.sleep(4)
    forget()
    dump('Biography (F2)', 'Şair Biyografisi')
    press('Kapat')
    time.sleep(3)
    press('Dosya')
    popup_keys('Up', 'Up', 'Up', 'Up', 'Up', 'Return')    # Görünüm (F7), fifth from the end
    forget()
    dump('Appearance (F7)', 'Görünüm')
PY

# First start (the account form), then a second start (log-in and the rest).
for step in first next; do
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
        "$1" --launch-immediately >/dev/null 2>&1 &
        sleep 1
        VELNORA_HOME="$2/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
            "$3/velnora" >"$2/velnora.log" 2>&1 &
        program=$!
        sleep 3
        "$4" "$2/walk.py" "$5" "$2/summary" 2>/dev/null
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    ' a11y "$launcher" "$work" "$build" "$py" "$step" 2>/dev/null
done
echo
echo "== Summary"
cat "$work/summary"

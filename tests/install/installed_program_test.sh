#!/usr/bin/env bash
# An install into a temporary DESTDIR holds the program, its delivered files and its desktop
# integration; the installed program, started with a fresh HOME, seeds the user's data folder
# and writes its session back when it is ended.
set -euo pipefail
build=$1
version=$2
tmp=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$tmp/dest cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/dest/usr
for f in bin/mako68 bin/mako68-cli share/mako68/system.lib share/mako68/verosjk.mdb \
         share/mako68/model.lib share/mako68/TCP柜类.mdb share/mako68/TCP桌类.mdb \
         share/mako68/help/HelpEdit.htm share/mako68/help/HelpSysm.htm share/mako68/help/Help_Day \
         share/mako68/help/Contact.htm share/mako68/help/pics/main-window.png \
         share/applications/org.mako68.Mako68.desktop \
         share/icons/hicolor/scalable/apps/mako68.svg share/metainfo/org.mako68.Mako68.metainfo.xml \
         share/man/man1/mako68-cli.1.gz; do
    [[ -f $usr/$f ]] || fail "not installed: $f"
done
desktop-file-validate "$usr/share/applications/org.mako68.Mako68.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.mako68.Mako68.metainfo.xml" >/dev/null \
    || fail "metainfo"
grep -q '^Name=板材下料优化$' "$usr/share/applications/org.mako68.Mako68.desktop" \
    || fail "menu name"
[[ $("$usr/bin/mako68" --version) == "mako68 $version" ]] || fail "mako68 --version"
[[ $("$usr/bin/mako68-cli" --version) == "mako68-cli $version" ]] || fail "mako68-cli --version"
"$usr/bin/mako68-cli" --help | grep -q 'mako68-cli panel' || fail "mako68-cli --help"

home=$tmp/home
data=$home/.local/share/mako68
mkdir -p "$home"
env -u XDG_DATA_HOME HOME="$home" "$usr/bin/mako68" >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 100); do
    [[ -f $data/help/~T871253.tmp && -f $data/system.bak ]] && break
    sleep 0.1
done
[[ -f $data/help/~T871253.tmp ]] || fail "no working copy in $data: $(cat "$tmp/out")"
cmp -s "$data/system.lib" "$usr/share/mako68/system.lib" || fail "system.lib not seeded"
[[ -f $data/system.bak && -f $data/verosjk.mdb && -f $data/help/HelpEdit.htm ]] || fail "seeding"
[[ -f $data/model.lib && -f $data/TCP柜类.mdb ]] || fail "product files not seeded"
[[ ! -e $usr/bin/system.lib ]] || fail "wrote into the installed bin folder"

# Mark the working copy: the session written back at the end carries the mark.
printf 'session' >>"$data/help/~T871253.tmp"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
tail -c 7 "$data/system.lib" | grep -q session || fail "session not written back"
[[ ! -e $data/help/~T871253.tmp ]] || fail "working copy left behind"
echo "installed program: ok"

#!/usr/bin/env bash
# scripts/check-layers.sh on a small tree of its own: it passes includes that go down or stay in
# the layer, and names each include of a higher layer, each circle of folders and each logging
# category defined twice.
#   bash tst_checklayers.sh <path of check-layers.sh>
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/data/roster" "$tree/service/store" "$tree/service/log" "$tree/ui"
cp "$1" "$tree/scripts/check-layers.sh"
cp "$(dirname "$1")/check-folder-cycles.py" "$tree/scripts/"
mkdir -p "$tree/data/chat"

fail() {
    echo "FAIL: $*"
    exit 1
}

cat >"$tree/data/roster/Contact.cpp" <<'CODE'
#include "data/roster/Contact.h"
#include "cmd/xmppuser/UserInfo.h"
#include <QObject>
Q_LOGGING_CATEGORY(lcContact, "data.Contact")
CODE
cat >"$tree/service/store/RoleStore.cpp" <<'CODE'
#include "data/roster/Role.h"
#include "service/store/registry/Registry.h"
#include "util/Rng.h"
#include "adapter.pb.h"
CODE
cat >"$tree/service/log/LoggingService.cpp" <<'CODE'
#include "service/store/RoleStore.h"
#include "platform/ipc/IpcMailbox.h"
CODE
output=$(bash "$tree/scripts/check-layers.sh") || fail "a clean tree is refused: $output"

# Upwards: the store layer includes the service and ui layers, data includes the store layer.
echo '#include "service/log/LoggingService.h"' >>"$tree/service/store/RoleStore.cpp"
echo '#  include <ui/UILoader.h>' >>"$tree/service/store/RoleStore.cpp"
echo '#include "service/store/RoleStore.h"' >>"$tree/data/roster/Contact.cpp"
status=0
output=$(bash "$tree/scripts/check-layers.sh") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for wrong-way includes"
for expected in \
    "service/store/RoleStore.cpp:5: the store layer may not include service/log/LoggingService.h (service layer)" \
    "service/store/RoleStore.cpp:6: the store layer may not include ui/UILoader.h (ui layer)" \
    "data/roster/Contact.cpp:5: the data layer may not include service/store/RoleStore.h (store layer)"; do
    grep -qF "$expected" <<<"$output" || fail "missing \"$expected\" in: $output"
done
[ "$(grep -c 'may not include' <<<"$output")" -eq 3 ] || fail "more faults than expected: $output"

# A circle of folders inside one layer: roster includes chat, chat includes roster.
echo '#include "data/chat/Group.h"' >"$tree/data/roster/Contact.h"
echo '#include "data/roster/Contact.h"' >"$tree/data/chat/Group.h"
status=0
output=$(bash "$tree/scripts/check-layers.sh") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a circle of folders"
grep -qF "folder circle: data/chat, data/roster" <<<"$output" || fail "circle not named: $output"
grep -qF "data/chat -> data/roster: data/chat/Group.h:1: data/roster/Contact.h" <<<"$output" ||
    fail "include of the circle not named: $output"
# Its top folder is a folder of its own: data/ including data/chat/ while chat includes data/ is one.
echo '' >"$tree/data/chat/Group.h"
echo '#include "data/chat/Group.h"' >"$tree/data/Account.h"
echo '#include "data/Account.h"' >>"$tree/data/chat/Group.h"
status=0
output=$(bash "$tree/scripts/check-layers.sh") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a top folder in a circle"
grep -qF "folder circle: data, data/chat" <<<"$output" || fail "top-folder circle not named: $output"
rm "$tree/data/Account.h" "$tree/data/chat/Group.h" "$tree/data/roster/Contact.h"

# The ui layer: the services' data types and the commands, but neither the schema nor a dispatcher
# of the server, and no file of the layer is exempt (a controller that once made its own requests
# is refused like any other).
sed -i '/LoggingService.h\|UILoader.h/d' "$tree/service/store/RoleStore.cpp"
sed -i '/RoleStore.h/d' "$tree/data/roster/Contact.cpp"
mkdir -p "$tree/ui/chat" "$tree/ui/mediastream"
cat >"$tree/ui/chat/ChatController.cpp" <<'CODE'
#include "ui/chat/ChatController.h"
#include "service/chat/ChatService.h"
#include "cmd/chat/SendMessage.h"
#include "data/chat/Conversation.h"
CODE
output=$(bash "$tree/scripts/check-layers.sh") || fail "the ui layer's own includes are refused: $output"
printf '#include "message.pb.h"\n#include "service/connection/IQDispatcher.h"\n' >"$tree/ui/mediastream/MediaStreamController.cpp"
cat >>"$tree/ui/chat/ChatController.cpp" <<'CODE'
#include "rtc.pb.h"
#include "proto/base.proto"
#include "service/connection/IQDispatcher.h"
#include "service/connection/ServerMessageDispatcher.h"
CODE
status=0
output=$(bash "$tree/scripts/check-layers.sh") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for the schema and a dispatcher in the ui layer"
for expected in \
    "ui/chat/ChatController.cpp:5: the ui layer may not include rtc.pb.h (proto layer)" \
    "ui/chat/ChatController.cpp:6: the ui layer may not include proto/base.proto (proto layer)" \
    "ui/chat/ChatController.cpp:7: the ui layer may not make a server dispatcher (service/connection/IQDispatcher.h)" \
    "ui/chat/ChatController.cpp:8: the ui layer may not make a server dispatcher (service/connection/ServerMessageDispatcher.h)" \
    "ui/mediastream/MediaStreamController.cpp:1: the ui layer may not include message.pb.h (proto layer)" \
    "ui/mediastream/MediaStreamController.cpp:2: the ui layer may not make a server dispatcher (service/connection/IQDispatcher.h)"; do
    grep -qF "$expected" <<<"$output" || fail "missing \"$expected\" in: $output"
done
[ "$(grep -c 'may not' <<<"$output")" -eq 6 ] || fail "more faults than expected: $output"
rm -r "$tree/ui/chat" "$tree/ui/mediastream"

# A category name, or a category function, defined a second time.
echo 'Q_LOGGING_CATEGORY(lcRole, "data.Contact")' >>"$tree/service/store/RoleStore.cpp"
status=0
output=$(bash "$tree/scripts/check-layers.sh") || status=$?
[ "$status" -eq 1 ] || fail "exit status $status for a category defined twice"
grep -qF "service/store/RoleStore.cpp:5:" <<<"$output" || fail "twice-defined category not named: $output"
grep -qF "data/roster/Contact.cpp:4:" <<<"$output" || fail "first definition not named: $output"
echo "PASS"

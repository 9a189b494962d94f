#!/bin/sh
# The demo's program action: notes the caller it was started for, one line per run.
log="${QV_DEMO_ACTION_LOG:-$(dirname "$0")/../../../.run/demo-action.log}"
printf '%s %s|%s\n' "$(date '+%H:%M:%S')" "$1" "$2" >> "$log"

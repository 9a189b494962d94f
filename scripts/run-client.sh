#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the client and the PBX simulator, starts the simulator
# with its demo data set on 127.0.0.2 (pbx.quvera.test, its sign-in at login.pbx.quvera.test),
# kamailio beside it as the demo softphone's SIP registrar (TLS on 127.0.0.2:5061, a new random
# password each run), the far end of the softphone's calls (the sip-farend program, driven by the
# simulator) and the client against it. A new client shows its sign-in: "Sign in" opens the demo
# sign-in page in the browser, and after "Allow" the client comes online.
#   bash scripts/run-client.sh [client options...]
# Without a display the client runs under Xvfb and the simulator's fake browser (on PATH as
# xdg-open) allows the sign-in by itself; QV_FAKE_BROWSER=1 uses it with a display too. The
# client's user directory is .run/client (or $QV_RUN_USER_DIR); the simulator, kamailio and the far
# end end with the client. Without a sound card the client's softphone plays a tone into its calls
# ($QV_CALLWAVFILE, .run/client-tone.wav).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build=${QV_BUILD_DIR:-$root/build}
# QV_RUN_BUILT=1 starts what QV_BUILD_DIR holds as it is, without the set-up and the build (a build
# configured elsewhere, such as the test command's sanitizer build that tools/soak/ runs the demo in).
if [ "${QV_RUN_BUILT:-0}" != 1 ]; then
    bash scripts/install-deps.sh
    export CCACHE_DIR=${CCACHE_DIR:-$root/.cache/ccache}
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
    cmake --build "$build" -j "$(nproc)" --target quveraClient quveraClientYealinkAdapter quvera-yealink-scripted pbx-simulator sip-farend
fi

mkdir -p "$root/.run"
userdir=${QV_RUN_USER_DIR:-$root/.run/client}
# The server of the first sign-in; later starts use the one stored then.
export QV_SERVER=pbx.quvera.test
# The announcement feed that the start view's "What's new?" reads, served by the simulator.
export QV_ANNOUNCEMENT_FEED=${QV_ANNOUNCEMENT_FEED:-https://pbx.quvera.test/jsonfeed.json}
# A stand-in Yealink headset: the client runs on a udev test bed of umockdev's (umockdev-wrapper
# with UMOCKDEV_DIR, a sysfs tree in .run/usb-testbed) that holds one Yealink USB device, which its
# USB monitor sees through libudev as plugged in, and the helper program drives the scripted
# headset SDK (a module it loads in place of its hidraw SDK), which reports one headset and takes
# button presses appended to .run/yealink-control ("button 1 1 0" is the hook button, "button 1 2 0"
# mute); its calls go to .run/yealink-sdk.log.
# QV_DEMO_YEALINK=hidraw has the helper's own hidraw SDK drive a stand-in headset on a pty
# (tools/yealink-hidraw/headset.py, its tree in .run/yealink-hidraw): presses are lines appended to
# .run/yealink-hidraw/control ("hook", "mute", "flash", "busy"), the LEDs that the helper writes go
# to .run/yealink-hidraw.log. QV_DEMO_YEALINK=0 leaves the stand-in out (and the test bed: the
# client sees the machine's own USB devices).
hidraw_root=
usb_standin=()
# The test bed's sysfs: one USB device of vendor 0x6993 (Yealink), as the kernel lists it. On the bed
# the client sees no USB device of the machine itself.
usb_testbed() {
    local bed="$root/.run/usb-testbed"
    local device="$bed/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1"
    rm -rf "$bed"
    mkdir -p "$device" "$bed/sys/bus/usb/devices"
    printf 'DEVTYPE=usb_device\nPRODUCT=6993/b0a5/100\n' > "$device/uevent"
    echo 6993 > "$device/idVendor"
    echo b0a5 > "$device/idProduct"
    echo Yealink > "$device/manufacturer"
    echo "WH64 Hybrid" > "$device/product"
    ln -s ../../../../../bus/usb "$device/subsystem"
    ln -s ../../../devices/pci0000:00/0000:00:14.0/usb1/1-1 "$bed/sys/bus/usb/devices/1-1"
    usb_standin=(env UMOCKDEV_DIR="$bed" umockdev-wrapper)
}
case "${QV_DEMO_YEALINK:-1}" in
1)
    usb_testbed
    export QV_YEALINK_SDK_MODULE="$build/yealink-adapter/libquvera-yealink-scripted.so"
    export QV_YEALINK_FAKE_SDK="$root/.run/yealink-control"
    export QV_YEALINK_FAKE_SDK_RECORD="$root/.run/yealink-sdk.log"
    echo "attach 1 Yealink WH64 Hybrid" > "$QV_YEALINK_FAKE_SDK"
    : > "$QV_YEALINK_FAKE_SDK_RECORD"
    ;;
hidraw)
    usb_testbed
    hidraw_root="$root/.run/yealink-hidraw"
    export QV_HIDRAW_ROOT="$hidraw_root"
    rm -rf "$hidraw_root"
    ;;
esac

address=127.0.0.2
host=pbx.quvera.test
# The SIP password of the demo's softphone and far end, new each run: the simulator hands it to the
# client with the softphone device, the registrar checks it.
sip_password=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
rm -rf "$root/.run/farend/core" "$root/.run/farend/record.wav"
mkdir -p "$root/.run/farend"

"$build/tools/pbx-simulator/pbx-simulator" --address "$address" --host "$host" \
    --user alice --password secret --sip-password "$sip_password" \
    --sip-farend "$build/tools/sip-farend/sip-farend" --sip-farend-dir "$root/.run/farend" \
    > "$root/.run/pbx-simulator.log" 2>&1 &
simulator=$!
# kill -USR1 on this pid drops the simulator's client connections (the client reconnects).
echo "$simulator" > "$root/.run/pbx-simulator.pid"
registrar=
sound=
headset=
trap 'kill $simulator $registrar $sound $headset 2>/dev/null || true' EXIT
if [ -n "$hidraw_root" ]; then
    python3 tools/yealink-hidraw/headset.py "$hidraw_root" > "$root/.run/yealink-hidraw.log" 2>&1 &
    headset=$!
    for _ in $(seq 1 50); do [ -e "$hidraw_root/sys/class/hidraw/hidraw0" ] && break; sleep 0.1; done
fi
# The simulator prints its address once it listens (and has made the host's certificate).
for _ in $(seq 1 100); do
    grep -q '^Serving instance' "$root/.run/pbx-simulator.log" && break
    kill -0 "$simulator" 2>/dev/null || { cat "$root/.run/pbx-simulator.log" >&2; exit 1; }
    sleep 0.1
done
grep -q '^Serving instance' "$root/.run/pbx-simulator.log" || { echo "The simulator did not start" >&2; exit 1; }

# kamailio as the SIP registrar of the simulator's host, with the test authority's certificate of
# the host; INVITEs to users who are not registered go to the far end (user "farend").
pki=${QV_TEST_PKI_DIR:-/tmp/quvera-test-pki}
sipdir="$root/.run/sip-registrar"
rm -rf "$sipdir"
mkdir -p "$sipdir"
chmod 700 "$sipdir"
sed -e "s|@KEY@|$pki/$host.key|" -e "s|@CERTIFICATE@|$pki/$host.crt|" \
    tools/sip-registrar/tls.cfg.in > "$sipdir/tls.cfg"
sed -e "s|@ADDRESS@|$address|g" -e "s|@HOST@|$host|g" -e "s|@TLS_CFG@|$sipdir/tls.cfg|" \
    -e "s|@PASSWORD@|$sip_password|" -e "s|@FALLBACK_USER@|farend|" \
    tools/sip-registrar/kamailio.cfg.in > "$sipdir/kamailio.cfg"
# -DD: in the foreground, so that it ends with this script; -E: its log (with the QVSIP lines) on
# standard error.
kamailio -f "$sipdir/kamailio.cfg" -P "$sipdir/kamailio.pid" -Y "$sipdir" -DD -E \
    > "$root/.run/kamailio.log" 2>&1 &
registrar=$!
for _ in $(seq 1 100); do
    grep -q 'QVSIP READY' "$root/.run/kamailio.log" && break
    kill -0 "$registrar" 2>/dev/null || { cat "$root/.run/kamailio.log" >&2; exit 1; }
    sleep 0.1
done
grep -q 'QVSIP READY' "$root/.run/kamailio.log" || { echo "kamailio did not start" >&2; exit 1; }

# No sound server (a headless machine): a private PulseAudio with two null speakers and a microphone
# that plays a tone, so that the audio settings list devices and a device can be switched in a call.
if ! pactl info >/dev/null 2>&1; then
    pulsedir="$root/.run/pulse"
    rm -rf "$pulsedir" && mkdir -p "$pulsedir" && chmod 700 "$pulsedir"
    cat > "$pulsedir/server.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=speakers sink_properties=device.description=Speakers
load-module module-null-sink sink_name=headset sink_properties=device.description=Headset
load-module module-sine-source source_name=microphone frequency=880 source_properties=device.description=Microphone
PA
    XDG_RUNTIME_DIR="$pulsedir" HOME="$pulsedir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --log-level=error -F "$pulsedir/server.pa" > "$root/.run/pulseaudio.log" 2>&1 &
    sound=$!
    export PULSE_SERVER="unix:$pulsedir/pulse/native"
    for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi

# A machine without a sound card or sound server of its own: the softphone plays a tone (880 Hz) into
# its calls instead (the private server's microphone plays the same tone through the sound devices).
if [ -z "${QV_CALLWAVFILE:-}" ] && [ -z "$sound" ] && ! ls /dev/snd/pcmC*c >/dev/null 2>&1; then
    [ -f "$root/.run/client-tone.wav" ] \
        || sox -n -r 16000 -c 1 -b 16 "$root/.run/client-tone.wav" synth 30 sine 880 vol 0.25
    export QV_CALLWAVFILE="$root/.run/client-tone.wav"
fi

client=("${usb_standin[@]}" "$build/desktop-app/quveraClient" --userDir "$userdir" "$@")
# A new user directory starts with the demo's actions (Settings > Actions): a CRM address, a program
# that notes the caller in .run/demo-action.log and one that fails.
if [ ! -e "$userdir/client.db" ]; then
    sed -e "s|@ROOT@|$root|g" tools/pbx-simulator/demo/actions.json.in > "$root/.run/demo-actions.json"
    client+=(--importActions "$root/.run/demo-actions.json")
fi
# The fax demo: a sample PDF to send from the fax drawer in .run/fax, and a watched folder for
# printed documents (.run/fax/printed) that a new user directory starts with.
mkdir -p "$root/.run/fax/printed"
if [ ! -s "$root/.run/fax/sample-fax.pdf" ]; then
    printf '%%!PS\n/Helvetica findfont 14 scalefont setfont\n72 720 moveto (Quvera demo fax) show\n72 696 moveto (@@+TAG:Demo fax@@) show\nshowpage\n' \
        | ps2pdf - "$root/.run/fax/sample-fax.pdf"
fi
if [ ! -e "$userdir/client.db" ]; then
    client+=(--faxFolder "$root/.run/fax/printed")
fi
status=0
headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi
if [ "$headless" = 1 ] || [ "${QV_FAKE_BROWSER:-0}" = 1 ]; then
    export PATH="$root/tools/pbx-simulator/fake-browser:$PATH"
    export QV_FAKE_BROWSER_LOG="$root/.run/fake-browser.log"
    # Nobody is there to press "Sign in": the client's user script does.
    if [ "$headless" = 1 ]; then client+=(--script "$root/tools/pbx-simulator/fake-browser/AutoSignIn.qml"); fi
fi
if [ "$headless" = 1 ]; then
    xvfb-run -a -s "-screen 0 1440x900x24" "${client[@]}" || status=$?
else
    "${client[@]}" || status=$?
fi
exit $status

#!/usr/bin/env python3
"""A stand-in Yealink headset on hidraw for the run command's demo (QV_DEMO_YEALINK=hidraw).

    python3 tools/yealink-hidraw/headset.py <folder>

Makes the stand-in tree that the helper program's hidraw SDK reads where QV_HIDRAW_ROOT names it:
<folder>/sys/class/hidraw/hidraw0/device/{report_descriptor,uevent} and <folder>/dev/hidraw0, a
link to a pty in raw mode whose other end this program holds. It plays a headset with the report
descriptor of tests/platform/fixtures/hid/yealink-wh6x.rdesc (a report per control: 1 the hook
switch, absolute, which follows the off-hook LED; 2 the mute, relative; 3 flash, line busy and
two buttons, relative; the LEDs in output report 4). Presses are lines appended to
<folder>/control:
    hook      the hook switch (answers a ringing call, ends a connected one)
    mute      mute
    flash     flash (hold, or the second call)
    busy      line busy (rejects a ringing call)
    button1, button2
    unplug    the node ends, as when the headset is pulled out
Every output report that the helper writes is printed as the LEDs it leaves on. Runs until it is
ended (or unplugged).
"""
import os
import select
import sys
import time
import tty

DESCRIPTOR = bytes.fromhex(
    "050b0905a1011500250185010920750195018122950781038502092f9501810695078103"
    "850309210997950281060907a10205090901090295028106c0950481038504050819172918"
    "090909209504912295049103c0")
NAME = "Yealink WH64 Hybrid"
HID_ID = "0003:00006993:0000B0A9"
INPUTS = {"hook": (1, 0), "mute": (2, 0), "flash": (3, 0), "busy": (3, 1), "button1": (3, 2), "button2": (3, 3)}
LEDS = ["off-hook", "ring", "mute", "hold"]


def make_tree(folder, slave_path):
    staging = os.path.join(folder, "sys", "staging", "hidraw0")
    entry = os.path.join(folder, "sys", "class", "hidraw", "hidraw0")
    os.makedirs(os.path.join(staging, "device"), exist_ok=True)
    os.makedirs(os.path.dirname(entry), exist_ok=True)
    os.makedirs(os.path.join(folder, "dev"), exist_ok=True)
    with open(os.path.join(staging, "uevent"), "w") as f:
        f.write("MAJOR=241\nMINOR=0\nDEVNAME=hidraw0\n")
    with open(os.path.join(staging, "device", "uevent"), "w") as f:
        f.write(f"DRIVER=hid-generic\nHID_ID={HID_ID}\nHID_NAME={NAME}\nHID_PHYS=usb-demo/input3\n")
    with open(os.path.join(staging, "device", "report_descriptor"), "wb") as f:
        f.write(DESCRIPTOR)
    node = os.path.join(folder, "dev", "hidraw0")
    if os.path.lexists(node):
        os.remove(node)
    os.symlink(slave_path, node)
    # The entry appears whole, as the kernel's do.
    os.rename(staging, entry)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    master, slave = os.openpty()
    tty.setraw(slave)
    os.set_blocking(master, False)
    control = os.path.join(folder, "control")
    os.makedirs(folder, exist_ok=True)
    open(control, "w").close()
    make_tree(folder, os.ttyname(slave))
    print(f"{NAME} on {os.path.join(folder, 'dev', 'hidraw0')}; presses: echo hook >> {control}", flush=True)
    hook = False
    offset = 0
    pending = b""
    while True:
        readable, _, _ = select.select([master], [], [], 0.05)
        if readable:
            try:
                pending += os.read(master, 4096)
            except BlockingIOError:
                pass
            except OSError:
                # No one holds the node open now.
                time.sleep(0.05)
        # Output reports: the id byte and one byte of LEDs.
        while len(pending) >= 2:
            report, pending = pending[:2], pending[2:]
            if report[0] != 4:
                print(f"output report {report.hex(' ')}", flush=True)
                continue
            on = [name for bit, name in enumerate(LEDS) if report[1] & (1 << bit)]
            hook = bool(report[1] & 1)  # the hook switch follows the off-hook LED
            print("LEDs: " + (" ".join(on) if on else "off"), flush=True)
        with open(control) as f:
            f.seek(offset)
            text = f.read()
        lines = text.split("\n")
        offset += len(text) - len(lines[-1])
        for line in (word.strip() for word in lines[:-1]):
            if line == "unplug":
                print("unplugged", flush=True)
                os.close(master)
                return 0
            if line not in INPUTS:
                if line:
                    print(f"unknown press {line!r}; one of {', '.join(INPUTS)}, unplug", flush=True)
                continue
            report_id, bit = INPUTS[line]
            if line == "hook":
                hook = not hook
                os.write(master, bytes([report_id, int(hook) << bit]))
            else:
                os.write(master, bytes([report_id, 1 << bit]))
                os.write(master, bytes([report_id, 0]))
            print(f"pressed {line}", flush=True)


if __name__ == "__main__":
    sys.exit(main())

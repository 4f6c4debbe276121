#!/usr/bin/env bash
# Installs or removes recolino-helper, the small program that lets Recolino reach the CMOS
# ports, arm the RTC wake alarm and choose the next GRUB entry. Run as root:
#   install-helper.sh install BUILT-HELPER
#   install-helper.sh remove
# ./run.sh --install-helper / --remove-helper (with sudo) call this; Recolino calls it through
# pkexec from its CMOS dialog.
#
# What it sets up:
#   /usr/local/libexec/recolino-helper   group recolino, set-group-id, CAP_SYS_RAWIO
#   /etc/udev/rules.d/60-recolino-helper.rules
#                                        /dev/port and the RTC wake alarm writable by the group
#   /usr/share/polkit-1/actions/org.recolino.helper.policy
#                                        the active desktop user may run it as root through
#                                        pkexec (for the GRUB entry) without a password
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
helper=/usr/local/libexec/recolino-helper
rules=/etc/udev/rules.d/60-recolino-helper.rules
policy=/usr/share/polkit-1/actions/org.recolino.helper.policy
group=recolino

die() { echo "install-helper.sh: $*" >&2; exit 1; }

reload_udev() {
  if command -v udevadm >/dev/null; then
    udevadm control --reload-rules || true
    udevadm trigger --subsystem-match=rtc --subsystem-match=mem || true
  else
    echo "install-helper.sh: udevadm not found; the device rules apply after a reboot" >&2
  fi
}

install_helper() {
  local built=$1
  if [ ! -f "$built" ] || [ ! -x "$built" ]; then
    die "no helper program at $built (build it first)"
  fi
  getent group "$group" >/dev/null || groupadd --system "$group"
  install -d -m 0755 "$(dirname "$helper")"
  # Ownership and mode first: changing them later would drop the file capability.
  install -o root -g "$group" -m 2755 "$built" "$helper"
  setcap cap_sys_rawio+ep "$helper" || die "setcap failed (is libcap2-bin installed?)"
  install -D -o root -g root -m 0644 "$here/60-recolino-helper.rules" "$rules"
  install -D -o root -g root -m 0644 "$here/org.recolino.helper.policy" "$policy"
  reload_udev
  echo "recolino-helper installed at $helper"
}

remove_helper() {
  rm -f "$helper" "$rules" "$policy"
  reload_udev
  if getent group "$group" >/dev/null; then
    groupdel "$group" || true
  fi
  echo "recolino-helper removed"
}

[ "$(id -u)" -eq 0 ] || die "must run as root (sudo ./run.sh --install-helper)"
case "${1:-}" in
  install) [ $# -eq 2 ] || die "usage: $0 install BUILT-HELPER"; install_helper "$2" ;;
  remove) [ $# -eq 1 ] || die "usage: $0 remove"; remove_helper ;;
  *) die "usage: $0 install BUILT-HELPER | remove" ;;
esac

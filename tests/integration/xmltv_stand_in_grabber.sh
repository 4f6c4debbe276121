#!/bin/sh
# Stands in for a tv_grab_* program: prints the XMLTV file named after "--fixture", or, with
# "--hang", never ends (the update is cancelled or its time runs out first).
#   --fail N FILE   prints the first 400 bytes of FILE, complains on standard error, exits N
#   --killed FILE   prints the first 400 bytes of FILE, then a signal ends it
#   --broken FILE   prints FILE cut in the middle and exits 0
case "$1" in
  --fixture) cat "$2" ;;
  --hang) exec sleep 600 ;;
  --fail)
    head -c 400 "$3"
    echo "tv_grab: fetching day 1" >&2
    echo "tv_grab: server said 503, giving up" >&2
    exit "$2" ;;
  --killed)
    head -c 400 "$2"
    echo "tv_grab: about to crash" >&2
    kill -9 $$ ;;
  --broken)
    size=$(wc -c <"$2")
    head -c $((size / 2)) "$2" ;;
esac

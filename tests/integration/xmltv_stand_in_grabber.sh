#!/bin/sh
# Stands in for a tv_grab_* program: prints the XMLTV file named after "--fixture", or, with
# "--hang", never ends (the update is cancelled or its time runs out first).
case "$1" in
  --fixture) cat "$2" ;;
  --hang) exec sleep 600 ;;
esac

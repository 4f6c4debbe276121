#!/bin/sh
# Stands in for the teletext guide collector in tests and benchmarks.
#   no parameters          collects: sleeps until it is ended
#   -dump ai -prov P       prints the file ai-P.txt beside this script
#   -dump pi -prov P       prints the file pi-P.txt beside this script
# A file hang-ai or hang-pi beside the script makes that dump print and then never end; its
# process id goes into hang-ai.pid or hang-pi.pid.
here=$(dirname "$0")
if [ $# -eq 0 ]; then
    exec sleep 3600
fi
if [ "$1" != "-dump" ] || [ "$3" != "-prov" ]; then
    echo "unexpected parameters: $*" >&2
    exit 2
fi
cat "$here/$2-$4.txt" || exit 1
if [ -e "$here/hang-$2" ]; then
    printf %s $$ >"$here/hang-$2.pid"
    exec sleep 3600
fi

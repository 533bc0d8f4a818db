#!/bin/sh
# Prints every benchmark with its goal. Build first:
#   cmake --build build --target tunavo vidoray-dl tunavo_formats jobbench convertpages_bench --parallel 2
#   bench/run_all.sh [build folder]
exec /usr/bin/python3 "$(dirname "$0")/run_all.py" "$@"

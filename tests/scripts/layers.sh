#!/usr/bin/env bash
# The layers depend downward only: no layer library may use a symbol that only a higher layer
# defines, no layer includes a higher layer's header or declares a global of a higher layer's type,
# and SDL appears only in the platform layer. (The data generator links the platform layer
# alone, and later the cutting layer; that stays possible only while this holds.)
# Arguments: <build dir> <source dir> [<data dir>]
set -euo pipefail
build=$1
source=$2
layers=(platform core storage audio gui cutting play app)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for layer in "${layers[@]}"; do
    lib="$build/libtessaro_$layer.a"
    [ -f "$lib" ] || { echo "FAIL: $lib is missing"; exit 1; }
    nm --defined-only -g "$lib" 2>/dev/null | awk 'NF == 3 { print $3 }' | sort -u >"$work/$layer.defined"
    nm --undefined-only -g "$lib" 2>/dev/null | awk '$1 == "U" { print $2 }' | sort -u >"$work/$layer.used"
done

status=0
below="$work/below"
: >"$below"
for i in "${!layers[@]}"; do
    layer=${layers[$i]}
    sort -u "$below" "$work/$layer.defined" -o "$below"
    : >"$work/above"
    for higher in "${layers[@]:$((i + 1))}"; do cat "$work/$higher.defined" >>"$work/above"; done
    sort -u "$work/above" -o "$work/above"
    # Used, not defined here or below, but defined above.
    comm -23 "$work/$layer.used" "$below" | comm -12 - "$work/above" >"$work/wrong"
    if [ -s "$work/wrong" ]; then
        echo "FAIL: the $layer layer uses symbols of a higher layer:"
        c++filt <"$work/wrong" | sed 's/^/  /'
        status=1
    fi
done

# The same rule in the sources: no layer includes a header of a higher one, and none declares a
# global of a higher layer's type (an extern, or a forward declaration that lets one point there).
for i in "${!layers[@]}"; do
    layer=${layers[$i]}
    for higher in "${layers[@]:$((i + 1))}"; do
        if grep -rnE "#include \"$higher/" "$source/src/$layer"; then
            echo "FAIL: the $layer layer includes headers of the $higher layer (above)"
            status=1
        fi
        # The types the higher layer defines (not those it only declares).
        types=$(grep -rhE '^(class|struct) T[A-Za-z0-9_]+' "$source/src/$higher" --include=*.h | grep -v ';$' |
            awk '{print $2}' | sort -u | paste -sd'|' -)
        [ -n "$types" ] || continue
        if grep -rnE "^(extern .*\b($types)\b|(class|struct) ($types);)" "$source/src/$layer"; then
            echo "FAIL: the $layer layer declares a global or a forward declaration of a type of the $higher layer"
            status=1
        fi
    done
done

if grep -rlE '#include [<"]SDL' "$source/src" | grep -v "^$source/src/platform/"; then
    echo "FAIL: SDL is included outside src/platform"
    status=1
fi
[ $status -eq 0 ] && echo "PASS: ${layers[*]} each use only their own and lower layers"
exit $status

#!/usr/bin/env bash
# Prints the main menu and every window's page through a real CUPS queue:
# runs a private cupsd on a unix socket in a temp dir with a cups-pdf queue
# as its default, runs print_probe and checks that each print makes one
# one-page PDF, prints their sizes, and that the menu's page is not blank.
# Installs nothing (./test.sh's set-up does) and writes nothing outside its
# temp dir: the system's scheduler, its queues and /etc/cups are left alone.
# Skipped (exit 77) without root, without CUPS, cups-pdf or poppler-utils,
# or where no mount namespace can be made.
#
# Usage: e2e.sh path/to/print_probe
set -uo pipefail

SKIP=77
PROBE=${1:?usage: e2e.sh path/to/print_probe}
CUPS_PDF=/usr/lib/cups/backend/cups-pdf
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: needs root to run a private cupsd and the cups-pdf backend (running as $(id -un))"
    exit $SKIP
fi
absent=()
for c in cupsd lpadmin lpstat pdfinfo pdftoppm unshare mount; do
    command -v "$c" >/dev/null || absent+=("$c")
done
for f in "$CUPS_PDF" "$PPD"; do
    [ -e "$f" ] || absent+=("$f")
done
if ((${#absent[@]})); then
    echo "SKIP: CUPS, cups-pdf or poppler-utils not installed (no ${absent[*]});" \
         "./test.sh installs them"
    exit $SKIP
fi
# cups-pdf reads its settings from /etc/cups only. It is run in a mount
# namespace of its own where a folder of ours lies over /etc/cups.
if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "SKIP: no mount namespace can be made here, and cups-pdf would need its settings in /etc/cups"
    exit $SKIP
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
unset LPDEST PRINTER   # either would override the default printer

# Short path: the socket's must fit in sun_path (108 bytes).
T=$(mktemp -d /tmp/zanbalar-cups.XXXXXX) || exit 1
ID=zanbalar-e2e-${T##*.}
CUPSD_PID=

cleanup() {
    if [ -n "$CUPSD_PID" ]; then
        kill -TERM "$CUPSD_PID" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$CUPSD_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$CUPSD_PID" 2>/dev/null
        wait "$CUPSD_PID" 2>/dev/null
    fi
    [ -n "${KEEP_PDFS:-}" ] && cp "$T"/out/*.pdf "$KEEP_PDFS"/ 2>/dev/null
    rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    for f in "$T"/log/cupsd.out "$T"/log/error_log "$T"/log/cups-pdf-*_log; do
        [ -s "$f" ] && { echo "--- ${f#"$T"/}" >&2; tail -n 25 "$f" >&2; }
    done
    exit 1
}

# --- private cupsd --------------------------------------------------------
mkdir -p "$T"/{etc/ppd,sock,spool,tmp,cache,state,log,out,pdfspool,pdfetc,gstmp,bin/backend}
chmod 755 "$T"                     # filters run as lp and read the spooled job
chown root:lp "$T/tmp" && chmod 1770 "$T/tmp"
chmod 700 "$T/sock"                # the scheduler's admin socket: root only
chmod 1777 "$T/gstmp"              # Ghostscript runs as the job's user
SOCK=$T/sock/cups.sock

cat >"$T/etc/cups-files.conf" <<EOF
ServerRoot $T/etc
RequestRoot $T/spool
TempDir $T/tmp
CacheDir $T/cache
StateDir $T/state
AccessLog $T/log/access_log
ErrorLog $T/log/error_log
PageLog $T/log/page_log
ServerBin $T/bin
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
FileDevice No
EOF
cat >"$T/etc/cupsd.conf" <<EOF
Listen $SOCK
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
# Named after our queue's device URI: its output, spool, log and
# Ghostscript's temp files go into $T.
cat >"$T/pdfetc/cups-pdf-$ID.conf" <<EOF
Out $T/out
AnonDirName $T/out
Spool $T/pdfspool
Log $T/log
GSTmp $T/gstmp
Label 2
EOF

# The scheduler's own filters and helpers, and one backend: the real
# cups-pdf with $T/pdfetc over /etc/cups. cups-pdf reads its queue from
# argv[0], the device URI, which a script does not get; DEVICE_URI holds it.
# Mode 700, so that cupsd runs it as root, as cups-pdf must be.
for d in /usr/lib/cups/*/; do
    d=${d%/}
    [ "${d##*/}" = backend ] || ln -s "$d" "$T/bin/${d##*/}"
done
cat >"$T/bin/backend/cups-pdf" <<EOF
#!/bin/bash
exec unshare --mount --propagation private /bin/bash -c \\
    'mount --bind "$T/pdfetc" /etc/cups && exec -a "\$DEVICE_URI" "$CUPS_PDF" "\$@"' cups-pdf "\$@"
EOF
chmod 700 "$T/bin/backend/cups-pdf"

# Every client below, and the probe's libcups, talk to the private cupsd only.
export CUPS_SERVER=$SOCK CUPS_SERVERROOT=$T/etc

cupsd -f -c "$T/etc/cupsd.conf" -s "$T/etc/cups-files.conf" </dev/null >"$T/log/cupsd.out" 2>&1 &
CUPSD_PID=$!
for i in $(seq 100); do
    timeout 5 lpstat -r 2>/dev/null | grep -q 'scheduler is running' && break
    kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd exited at start"
    ((i < 100)) || fail "cupsd did not answer within 10 s"
    sleep 0.1
done

timeout 30 lpadmin -p "$ID" -E -v "cups-pdf:/$ID" -P "$PPD" -o printer-is-shared=false \
    >"$T/log/lpadmin.log" 2>&1 || { cat "$T/log/lpadmin.log" >&2; fail "lpadmin could not add the queue"; }
timeout 30 lpadmin -d "$ID" || fail "lpadmin could not make the queue the default"
default=$(timeout 10 lpstat -d 2>&1)
[ "$default" = "system default destination: $ID" ] || fail "default printer is not ours: $default"

# --- print ---------------------------------------------------------------
# The probe prints the menu, then every window's page; it names each page
# on stdout in the order the jobs go out.
timeout 120 "$PROBE" >"$T/log/pages" 2>"$T/log/probe.out"
rc=$?
cat "$T/log/probe.out"
[ $rc -eq 0 ] || fail "print_probe exited with $rc"
mapfile -t names < <(awk '$1 == "page" { print $2 }' "$T/log/pages")
((${#names[@]})) || fail "print_probe printed no page"

deadline=$((SECONDS + 120))
while :; do
    # Once no job is left pending or printing, the backend has written its PDFs.
    if [ -z "$(timeout 10 lpstat -o "$ID" 2>/dev/null)" ]; then
        mapfile -t pdfs < <(find "$T/out" -type f -name '*.pdf')
        ((${#pdfs[@]} >= ${#names[@]})) && break
        ((SECONDS < deadline)) || fail "the jobs ended with ${#pdfs[@]} PDFs for ${#names[@]} pages"
    fi
    timeout 10 lpstat -p "$ID" 2>/dev/null | grep -q disabled && fail "the queue stopped: $(lpstat -p "$ID")"
    ((SECONDS < deadline)) || fail "not every PDF arrived within 120 s"
    sleep 0.2
done
((${#pdfs[@]} == ${#names[@]})) || fail "${#names[@]} prints made ${#pdfs[@]} PDFs: ${pdfs[*]##*/}"
# In job order: cups-pdf puts the job's number in the file's name.
mapfile -t pdfs < <(for f in "${pdfs[@]}"; do
    n=$(basename "$f" | grep -o 'job_[0-9]*' | tr -dc 0-9)
    echo "${n:-0} $f"
done | sort -n | cut -d' ' -f2-)

for i in "${!pdfs[@]}"; do
    pdf=${pdfs[$i]}
    pages=$(timeout 30 pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" = 1 ] || fail "${names[$i]}: ${pdf##*/} has ${pages:-no} pages, not 1"
    bytes=$(stat -c %s "$pdf")
    printf 'page %-14s %8d bytes\n' "${names[$i]}" "$bytes"
    ((bytes <= 300 * 1024)) || fail "${names[$i]}: the page reached the printer as $bytes bytes, over 300 KiB"
done

# The menu's purple fills most of the page; a lost picture prints white.
pdf=${pdfs[0]}
timeout 30 pdftoppm -r 10 -gray -singlefile "$pdf" "$T/page" || fail "pdftoppm could not render ${pdf##*/}"
{ read -r _; read -r w h; read -r _; } <"$T/page.pgm"
dark=$(tail -c $((w * h)) "$T/page.pgm" | od -An -v -tu1 |
       awk '{ for (i = 1; i <= NF; i++) if ($i < 128) d++ } END { print d + 0 }')
((dark * 4 > w * h)) || fail "the printed page is nearly blank ($dark of $((w * h)) pixels dark)"

echo "PASS: ${#pdfs[@]} pages, one PDF of one page each; the menu's ${pdf##*/} $((100 * dark / (w * h)))% dark, via private queue $ID"

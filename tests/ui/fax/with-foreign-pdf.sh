#!/bin/sh
# Runs a test with VX_TEST_FOREIGN_PDF naming a PDF that belongs to another
# local user (nobody), made here before the test enters a user namespace of
# its own, where no other user can be made. The file lies alone in a private
# folder of this run, which goes when the test ends.
#   with-foreign-pdf.sh <command> [args...]
dir=$(mktemp -d) || exit 1
pdf="$dir/foreign.pdf"
if printf '%%PDF-1.4\n' > "$pdf" && chown nobody:nogroup "$pdf" 2>/dev/null; then
  export VX_TEST_FOREIGN_PDF="$pdf"
fi
"$@"
status=$?
rm -rf "$dir"
exit $status

#!/bin/sh
# Makes misc/testfax.pdf, the document of the Ghostscript self test, from its
# PostScript source.
set -e
here=$(cd "$(dirname "$0")" && pwd)
ps2pdf "$here/testfax.ps" "$here/../../misc/testfax.pdf"

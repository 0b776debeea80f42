# shellcheck shell=sh
# Host settings of the VRD pharmacy suite for every user, as an example: copy this file to
# /etc/profile.d/vrd.sh and change the folder and the printer to the pharmacy's own.
# See vrd(7).

# The folder that stands for drive C: (C:\VRD\DAT\ is $VRD_DRIVE_C/VRD/DAT/).
export VRD_DRIVE_C=/srv/vrd/C

# The label printer LPT1: here a CUPS raw queue named LABELS; a file or a device such as
# /dev/usb/lp0 serves too. Unset, printing goes to LPT1.PRN in the current directory.
export VRD_LPT1='|lp -o raw -d LABELS'
# A printer that is not an ESC/P line printer (or a CUPS without raw queues): vrd-lpt draws
# the labels as PDF for the queue's driver.
# export VRD_LPT1='|vrd-lpt pdf --page 4x2in | lp -d LABELS'

# Seconds the printer may take nothing before a print fails (60 when unset).
# export VRD_LPT1_TIMEOUT=60

# Over a slow link (ssh), a longer wait after Esc keeps arrow keys whole; the suite's own is
# 25 milliseconds.
# export ESCDELAY=200

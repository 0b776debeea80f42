# Host settings of the VRD pharmacy suite for every user, as an example: copy this file to
# /etc/profile.d/vrd.sh and change the folder and the printer to the pharmacy's own.
# See vrd(7).

# The folder that stands for drive C: (C:\VRD\DAT\ is $VRD_DRIVE_C/VRD/DAT/).
export VRD_DRIVE_C=/srv/vrd/C

# The label printer LPT1: here a CUPS raw queue named LABELS; a file or a device such as
# /dev/usb/lp0 serves too. Unset, printing goes to LPT1.PRN in the current directory.
export VRD_LPT1='|lp -o raw -d LABELS'

# Over a slow link (ssh), a longer wait after Esc keeps arrow keys whole; the suite's own is
# 25 milliseconds.
# export ESCDELAY=200

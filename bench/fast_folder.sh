# Sourced by the bench sections: sets $fast to a fresh memory-backed folder (removed on exit)
# where there is /dev/shm, else to $WORK/NAME, so that the ratios compare programs rather than a
# disk the other builders share.
fast_folder() {
  fast=$WORK/$1
  mkdir -p "$fast"
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    fast=$(mktemp -d "/dev/shm/dw-$1-XXXXXX")
    trap 'rm -rf "$fast"' EXIT
  fi
}

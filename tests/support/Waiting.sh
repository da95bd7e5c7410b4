# Waiting in the black-box scripts: for a condition, with a deadline, never for a fixed time.
# Sourced by bash scripts.

# How long a condition may take to come: starting a program, a repaint or a call to another
# process can take many seconds when other work loads the machine. Nothing is asserted about how
# long it took.
patience=${TAVRELO_TEST_PATIENCE:-90}

# waitFor <seconds> <command...>: runs the command until it succeeds or the seconds are up.
waitFor() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

#!/usr/bin/env bash
# A new player gets from the logo through a whole hand by Enter alone, and finds the same beans at the next
# start. Usage: first-hand.sh PATH/TO/landlord-drive
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  tail -n 20 "$work/log" >&2
  echo "first-hand: $1; last answer: ${answer:-none}" >&2
  exit 1
}

start() {
  coproc timeout 600 "$drive" --data-dir "$work/data" --size 320x180 --seed 1 2>"$work/log"
  game=$COPROC_PID
}

ask() {
  echo "$1" >&"${COPROC[1]}"
  read -r answer <&"${COPROC[0]}" || fail "no answer to '$1'"
}

finish() {
  [[ $answer == *'"missing":[]'* ]] || fail "assets are missing"
  exec {COPROC[1]}>&-
  wait "$game" || fail "the driver failed"
}

read_state() {
  ask state
  [[ $answer =~ \"beans\":([0-9]+) ]] || fail "no state"
  beans=${BASH_REMATCH[1]}
}

start
beans_at_deal=
for ((press = 0; ; ++press)); do
  ((press < 600)) || fail "no hand was finished"
  ask "key enter"
  ask "wait 2"
  read_state
  if [[ $answer == *'"hand":[['* ]]; then
    beans_at_deal=$beans
  elif [[ -n $beans_at_deal && $beans != "$beans_at_deal" ]]; then
    break
  fi
done
finish
beans_after_hand=$beans

start
ask "wait 5"
read_state
[[ $answer == *'"screen":"hall"'* && $beans == "$beans_after_hand" ]] || fail "expected the hall with $beans_after_hand beans"
finish
echo "A hand in $press presses of Enter: $beans_at_deal beans became $beans_after_hand, and were kept."

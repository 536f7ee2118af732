# What the tests of ./play share: the script under test, a scratch folder that goes with the test, and how they fail.
# Sourced with the path of ./play as its argument.
set -euo pipefail

play=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

#!/usr/bin/env bash
# ./play with stand-ins for the commands that it runs: --help prints its usage and runs none of them, and the build
# takes its number of jobs from CMAKE_BUILD_PARALLEL_LEVEL.
# Usage: play_help_test.sh PATH_TO_PLAY
source "$(dirname "$0")/play_test_setup.sh" "$1"

# Each stand-in writes down how it was called. The package check finds everything installed; a build fails, so that
# nothing is started after it.
for command in dpkg-query sudo apt-get curl cmake; do
  cat >"$work/bin/$command" <<STAND_IN
#!/usr/bin/env bash
echo "$command \$* (jobs: \${CMAKE_BUILD_PARALLEL_LEVEL:-})" >>"$work/calls"
case "$command \$1" in
  "dpkg-query "*) echo installed ;;
  "cmake --build") exit 1 ;;
esac
STAND_IN
  chmod +x "$work/bin/$command"
done

usage=$(PATH="$work/bin:$PATH" "$play" --help) || fail "--help failed"
[[ $usage == *"--as ACCOUNT"* ]] || fail "the usage does not mention --as: $usage"
[[ ! -e $work/calls ]] || fail "--help ran commands: $(cat "$work/calls")"

PATH="$work/bin:$PATH" CMAKE_BUILD_PARALLEL_LEVEL=3 "$play" >/dev/null 2>&1 && fail "./play went on after a failed build"
build=$(grep '^cmake --build' "$work/calls") || fail "./play built nothing"
[[ $build != *--parallel* ]] || fail "the build sets its own number of jobs: $build"
[[ $build == *"(jobs: 3)" ]] || fail "the build did not see CMAKE_BUILD_PARALLEL_LEVEL: $build"
! grep -q '^curl' "$work/calls" || fail "./play started the server after a failed build"
echo "passed"

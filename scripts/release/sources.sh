# shellcheck shell=bash
# What a release knows about a source tree: whether git tracks it, which files are its
# sources, its version and the time of its commit. Sourced by scripts/build-deb.sh and the
# release scripts; each function takes the tree's top folder.

# True when DIR is the top of a git work tree (not merely a folder inside one).
ploxen_is_git_tree() {
    [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]
}

# Copies the sources of the tree SOURCE into the folder COPY, all with the commit's time
# (SOURCE_DATE_EPOCH). Of a git work tree: tracked and new files as they stand, ignored
# files left out, a tracked file deleted but not yet committed skipped. Of an export (make
# release's, or an unpacked sources tarball): everything but the build trees and dist/, as
# .gitignore names them. The times are the commit's whenever the files were checked out or
# unpacked: files installed as they are keep them in the packages, and a file that seems
# newer than the build makes CMake configure again, which can fail a check silently.
ploxen_copy_sources() {
    local dir=$1 copy=$2 file
    mkdir -p "$copy"
    if ploxen_is_git_tree "$dir"; then
        (cd "$dir" && git ls-files -z --cached --others --exclude-standard) |
            while IFS= read -r -d '' file; do
                if [ -e "$dir/$file" ]; then printf '%s\0' "$file"; fi
            done
    else
        (cd "$dir" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist -print0)
    fi | tar -C "$dir" --null --files-from=- -cf - | tar -C "$copy" -xf -
    find "$copy" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# The version, from project() in CMakeLists.txt, where it is written once.
ploxen_project_version() {
    local version
    version=$(sed -n 's/^project(ploxen VERSION \([0-9.]*\) .*/\1/p' "$1/CMakeLists.txt")
    [ -n "$version" ] || { echo "FAIL: no version in project() of $1/CMakeLists.txt" >&2; return 1; }
    echo "$version"
}

# The time of the tree's commit, in seconds since 1970: what every artifact writes where
# it needs a time (SOURCE_DATE_EPOCH). A git work tree names its HEAD; git archive writes
# the commit into scripts/release/exported-commit of an export (export-subst).
ploxen_source_date_epoch() {
    local dir=$1 commit time
    if ploxen_is_git_tree "$dir"; then
        git -C "$dir" log -1 --format=%ct HEAD
        return
    fi
    read -r commit time <"$dir/scripts/release/exported-commit" || true
    if ! [[ ${commit:-} =~ ^[0-9a-f]{40}$ && ${time:-} =~ ^[0-9]+$ ]]; then
        echo "FAIL: $dir is neither a git work tree nor a git archive export" >&2
        return 1
    fi
    echo "$time"
}

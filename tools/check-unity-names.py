#!/usr/bin/env python3
"""Finds names that the unity build's batches let one source leak into another.

The libraries compile in batches: CMake joins several sources of one target
into one translation unit, so whatever a source declares for itself is seen by
every later source of its batch, and the batches move when a source is added.
This lists, per target of a configured unity build folder:

  - using-directives outside a function, which bring a whole namespace into
    every later file of the batch;
  - a file's own names (members of an unnamed namespace, static functions and
    variables, const and constexpr variables at namespace scope, names of
    using-declarations outside a function, macros) that another source of the
    same target also declares for itself: in one batch the two fail to
    compile together or, as overloads, quietly change which one a call
    reaches. Two sources that alias the same type, or take the same name by
    a using-declaration, under one name agree and pass.

It reads the batches from the build folder (Unity/unity_*_cxx.cxx) and the
sources' declarations through Universal Ctags. Exit status 1 when it found
anything, 2 when it could not run.

    tools/check-unity-names.py [BUILD_FOLDER]     (default: build)
"""

import collections
import json
import os
import re
import subprocess
import sys

CTAGS_ARGS = [
    "--output-format=json", "--language-force=C++",
    "--kinds-C++=+UNd", "--extras=+r",
    "--fields=+KnsSZx", "--fields-C++=+{properties}",
    "-f", "-",
]
INCLUDE_LINE = re.compile(r'^#include "(.+)"$')
ANONYMOUS = re.compile(r"^__anon[0-9a-f]+$")


def batches_by_target(build_folder, source_folder):
    """Maps each unity-built target to its sources under the source folder."""
    targets = collections.defaultdict(list)
    for root, dirs, files in os.walk(build_folder):
        # A target's folder holds its objects; only its batches are read.
        if root.endswith(".dir"):
            dirs[:] = [name for name in dirs if name == "Unity"]
        else:
            dirs[:] = [name for name in dirs if not name.endswith("_autogen")]
        if not root.endswith(".dir" + os.sep + "Unity"):
            continue
        target = os.path.basename(os.path.dirname(root))[: -len(".dir")]
        for name in sorted(files):
            if not re.match(r"unity_\d+_cxx\.cxx$", name):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as batch:
                for line in batch:
                    match = INCLUDE_LINE.match(line.strip())
                    if match and os.path.realpath(match.group(1)).startswith(source_folder + os.sep):
                        targets[target].append(os.path.realpath(match.group(1)))
    return targets


def read_tags(paths):
    result = subprocess.run(["ctags"] + CTAGS_ARGS + sorted(paths), capture_output=True, text=True, check=True)
    tags = collections.defaultdict(list)
    for line in result.stdout.splitlines():
        tag = json.loads(line)
        if tag.get("_type") == "tag":
            tags[os.path.realpath(tag["path"])].append(tag)
    return tags


def outside_functions(tag):
    return tag.get("scopeKind") in (None, "namespace")


def named_scope(scope):
    """The scope a name lands in: unnamed namespaces are seen through."""
    return "::".join(part for part in (scope or "").split("::") if not ANONYMOUS.match(part))


def in_unnamed_namespace(tag):
    return any(ANONYMOUS.match(part) for part in (tag.get("scope") or "").split("::"))


def is_internal_variable(tag):
    """A const or constexpr variable at namespace scope has internal linkage."""
    typeref = tag.get("typeref", "")
    return typeref.startswith("typename:const ") or "constexpr" in tag.get("pattern", "")


def own_name(tag):
    """The (scope, name) a source declares for itself, or None."""
    kind = tag.get("kind")
    if kind == "macro":
        return ("#define", tag["name"])
    if kind in ("using", "namespace", "header"):
        return None
    if kind == "enumerator":
        # Enumerators of an unscoped enum land beside the enum.
        enum_scope = (tag.get("scope") or "").rsplit("::", 1)[0] if "::" in (tag.get("scope") or "") else ""
        if not any(ANONYMOUS.match(part) for part in (tag.get("scope") or "").split("::")):
            return None
        return (named_scope(enum_scope), tag["name"])
    if not outside_functions(tag):
        return None
    if kind == "name" or in_unnamed_namespace(tag):
        return (named_scope(tag.get("scope")), tag["name"])
    if "static" in tag.get("properties", ""):
        return (named_scope(tag.get("scope")), tag["name"])
    if kind == "variable" and is_internal_variable(tag):
        return (named_scope(tag.get("scope")), tag["name"])
    return None


def meaning(tag):
    """What a name stands for where two sources may declare it alike: an
    alias of the same type, or a using-declaration of the same name."""
    if tag.get("kind") == "typedef":
        return "alias " + tag.get("typeref", "")
    if tag.get("kind") == "name":
        target = re.search(r"using\s+([\w:]+)\s*;", tag.get("pattern", ""))
        return "using " + (target.group(1) if target else tag["name"])
    return None


def relative(path, source_folder):
    return os.path.relpath(path, source_folder)


def check(build_folder, source_folder):
    targets = batches_by_target(build_folder, source_folder)
    if not targets:
        print(f"No unity batches under {build_folder}: configure it with CMAKE_UNITY_BUILD on.", file=sys.stderr)
        return 2
    tags = read_tags({path for sources in targets.values() for path in sources})
    findings = []
    for path in sorted(tags):
        for tag in tags[path]:
            if tag.get("kind") == "using" and outside_functions(tag):
                findings.append(f"{relative(path, source_folder)}:{tag.get('line', '?')}: using namespace "
                                f"{tag['name']} outside a function reaches the later files of its batch")
    for target, sources in sorted(targets.items()):
        declared = collections.defaultdict(set)
        meanings = collections.defaultdict(set)
        for path in sources:
            for tag in tags.get(path, []):
                key = own_name(tag)
                if key:
                    declared[key].add(path)
                    meanings[key].add(meaning(tag))
        for (scope, name), paths in sorted(declared.items()):
            alike = len(meanings[(scope, name)]) == 1 and None not in meanings[(scope, name)]
            if len(paths) > 1 and not alike:
                where = ", ".join(relative(p, source_folder) for p in sorted(paths))
                label = f"macro {name}" if scope == "#define" else (f"{scope}::{name}" if scope else name)
                findings.append(f"{target}: {label} is a file's own name in more than one source: {where}")
    for line in findings:
        print(line)
    return 1 if findings else 0


def main():
    build_folder = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else "build")
    source_folder = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    try:
        return check(build_folder, source_folder)
    except (OSError, subprocess.CalledProcessError) as failure:
        print(f"check-unity-names: {failure}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())

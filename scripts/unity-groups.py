#!/usr/bin/env python3
"""Writes cmake/NevkoUnityGroups.cmake: the unity-build groups of the test executables,
the benchmark and the model, GUI and application libraries.

A unity build compiles several source files as one translation unit, so the headers
(GoogleTest, Qt, the standard library) are parsed once per group instead of once per file.
The files of one group then share one scope, and a name one file defines at file scope
(a helper in an anonymous namespace, a static function, a type alias, a constant) is seen
by the files after it: it could clash with theirs or quietly join an overload set their
calls pick from. This script reads every file's file-scope names with Universal Ctags and
puts two files in one group only when
- neither mentions a name the other defines at file scope (nor a macro the other defines),
- neither defines a name that the other's headers or using-directives make visible at file
  scope and its own do not.
A file that defines a macro before it includes a header (the header may already have been
read without it) or imports the whole std namespace stays alone.

Each file goes to the first group (in the order CMake lists the files) that has room and
holds no file it clashes with. A file in no group (a new one, or one that must stay
alone) is compiled on its own: rerun this script after adding or renaming test files to
group them again.

Usage (from the source root): python3 scripts/unity-groups.py
Needs Universal Ctags (`ctags`, Debian package universal-ctags).
"""
import collections
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "cmake", "NevkoUnityGroups.cmake")
GROUP_SIZE = 8
# Folders searched for "quoted" includes after the including file's own (the targets'
# include directories).
INCLUDE_DIRS = ["", "engine", "tests/qtest"]

# Target name and its sources in the order the CMake files list them.
TARGETS = [
    ("engine_tests", lambda: sorted(glob.glob("tests/engine/**/*.cpp", recursive=True))),
    ("platform_tests", lambda: sorted(glob.glob("tests/platform/**/*.cpp", recursive=True))),
    ("kit_tests", lambda: sorted(glob.glob("tests/kit/**/*.cpp", recursive=True))),
    ("model_tests", lambda: sorted(glob.glob("tests/model/**/*.cpp", recursive=True))),
    ("runtime_tests", lambda: sorted(glob.glob("tests/runtime/*_test.cpp"))),
    ("gui_tests", lambda: sorted(p for p in glob.glob("tests/gui/**/*_test.cpp", recursive=True)
                                 if not p.startswith("tests/gui/kit/"))),
    ("guikit_widget_tests", lambda: sorted(glob.glob("tests/gui/kit/widgets/*_test.cpp"))),
    ("app_tests", lambda: ["tests/app/app_test_main.cpp"] + sorted(glob.glob("tests/app/*_test.cpp"))),
    ("nevko_bench", lambda: sorted(glob.glob("bench/*.cpp"))),
    ("nevko_model", lambda: sorted(glob.glob("model/*.cpp"))),
    ("nevko_gui", lambda: sorted(p for p in glob.glob("gui/**/*.cpp", recursive=True)
                                 if not p.startswith("gui/kit/"))),
    ("nevko_app", lambda: sorted(p for p in glob.glob("app/*.cpp") if p != "app/main.cpp")),
]

# Macro calls at file scope that register or define a test: no names of their own.
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "INSTANTIATE_TEST_SUITE_P",
               "TYPED_TEST_SUITE", "REGISTER_TYPED_TEST_SUITE_P", "BENCHMARK", "BENCHMARK_CAPTURE",
               "BENCHMARK_TEMPLATE", "BENCHMARK_MAIN", "QTEST_MAIN", "NEVKO_REGISTER_QTEST"}
NAME_KINDS = {"function", "variable", "class", "struct", "union", "enum", "typedef", "enumerator",
              "prototype"}
# Files kept out of the groups by hand, and why.
KEEP_ALONE = {
    # Inlined beside its group's files, GCC 12 takes the HSV channels the test reads after
    # RZ_ColourToHSV for possibly unset (-Wmaybe-uninitialized); its inputs are never black.
    "tests/engine/colour/hue_test.cpp": "GCC's may-be-uninitialised warning inside a group",
}
HARMLESS_STD = {"std::placeholders", "std::literals", "std::chrono_literals", "std::string_literals",
                "std::literals::chrono_literals", "std::literals::string_literals"}


def ctags(paths):
    out = subprocess.run(["ctags", "--output-format=json", "--language-force=C++",
                          "--c++-kinds=+p-l", "--fields=+nKSZs", "--extras=-q", "-f", "-"] + paths,
                         capture_output=True, text=True, check=True).stdout
    return [t for t in (json.loads(line) for line in out.splitlines()) if t.get("_type") == "tag"]


def strip_comments(text):
    """The text without comments and with empty string and character literals (but the
    file names of #include lines)."""
    def replace(m):
        token = m.group(0)
        if token.startswith("/"):
            return "\n" * token.count("\n") or " "
        line_start = text.rfind("\n", 0, m.start()) + 1
        if re.match(r"\s*#\s*include\s*$", text[line_start:m.start()]):
            return token
        return '""' + "\n" * token.count("\n")
    return re.sub(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                  replace, text, flags=re.S)


class Scopes:
    """using-directives and using-declarations by the namespace they stand in ("" is the
    file scope), found by following the braces."""

    def __init__(self, text):
        self.directives = collections.defaultdict(set)
        self.declarations = collections.defaultdict(set)
        stack = []
        token = re.compile(r"\bnamespace\s+([\w:]*)\s*\{|\bnamespace\s*\{|\{|\}|"
                           r"\busing\s+namespace\s+([\w:]+)\s*;|\busing\s+(?:typename\s+)?([\w:]+::)(\w+)\s*;|"
                           r"\bnamespace\s+(\w+)\s*=")
        for m in token.finditer(text):
            s = m.group(0)
            at_namespace_scope = all(k is not None for k in stack)
            scope = "::".join(k for k in stack if k) if at_namespace_scope else None
            if s.startswith("namespace") and s.endswith("{"):
                stack.append(m.group(1) or "")
            elif s == "{":
                stack.append(None)
            elif s == "}":
                if stack:
                    stack.pop()
            elif scope is None:
                continue
            elif m.group(2):
                self.directives[scope].add(m.group(2).lstrip(":"))
            elif m.group(4):
                self.declarations[scope].add(m.group(4))
            elif m.group(5):
                self.declarations[scope].add(m.group(5))


class Project:
    def __init__(self):
        headers = sorted(p for p in glob.glob("**/*.h", recursive=True) if not p.startswith(("build", "b-")))
        self.tags = collections.defaultdict(list)
        for t in ctags(headers):
            self.tags[t["path"]].append(t)
        self.header_text = {h: strip_comments(open(h, encoding="utf-8", errors="replace").read()) for h in headers}
        self.scopes = {h: Scopes(self.header_text[h]) for h in headers}
        # Members of each namespace (by its last name part), and what each imports.
        members = collections.defaultdict(set)
        imports = collections.defaultdict(set)
        for h in headers:
            for t in self.tags[h]:
                if t.get("scopeKind") == "namespace" and t.get("kind") in NAME_KINDS:
                    members[last(t["scope"])].add(t["name"])
            for ns, names in self.scopes[h].declarations.items():
                if ns:
                    members[last(ns)] |= names
            for ns, dirs in self.scopes[h].directives.items():
                if ns:
                    imports[last(ns)] |= {last(d) for d in dirs}
        self.members = {}
        for ns in set(members) | set(imports):
            seen, todo, names = set(), [ns], set()
            while todo:
                n = todo.pop()
                if n in seen:
                    continue
                seen.add(n)
                names |= members.get(n, set())
                todo.extend(imports.get(n, ()))
            self.members[ns] = names
        self.visible_cache = {}

    def namespace(self, ns):
        return self.members.get(last(ns), set())

    def file_scope_names(self, path, tags, scopes, using_declarations=True):
        """Names a file puts at file scope (its own definitions and declarations, and the
        names of its using-declarations if asked for)."""
        names = set()
        top_enums = {t["name"] for t in tags if t.get("kind") == "enum" and is_file_scope(t)}
        for t in tags:
            kind, name = t.get("kind"), t["name"]
            if kind == "enumerator" and last(t.get("scope", "")) in top_enums:
                names.add(name)
            elif kind in NAME_KINDS and is_file_scope(t) and not named_scope(t):
                if kind == "function" and re.fullmatch(r"[A-Z0-9_]+", name):
                    continue  # a macro call read as a function
                names.add(name)
        if using_declarations:
            names |= scopes.declarations.get("", set())
        return names - TEST_MACROS

    def includes(self, path, text):
        found = []
        for m in re.finditer(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
            for base in [os.path.dirname(path)] + INCLUDE_DIRS:
                candidate = os.path.normpath(os.path.join(base, m.group(1)))
                if candidate in self.header_text:
                    found.append(candidate)
                    break
        return found

    def visible_from_header(self, header):
        """Names a header (with the headers it includes) makes visible at file scope."""
        if header in self.visible_cache:
            return self.visible_cache[header]
        self.visible_cache[header] = set()
        scopes = self.scopes[header]
        names = self.file_scope_names(header, self.tags[header], scopes)
        for d in scopes.directives.get("", ()):
            names |= self.namespace(d)
        for h in self.includes(header, self.header_text[header]):
            names |= self.visible_from_header(h)
        self.visible_cache[header] = names
        return names


def last(scope):
    return scope.split("::")[-1] if scope else ""


def is_file_scope(t):
    return not t.get("scope") or t.get("scopeKind") == "namespace"


def named_scope(t):
    return any(p and not p.startswith("__anon") for p in t.get("scope", "").split("::"))


class Unit:
    def __init__(self, project, path, tags):
        self.path = path
        text = strip_comments(open(path, encoding="utf-8", errors="replace").read())
        self.words = set(re.findall(r"\b[A-Za-z_]\w*\b", text))
        scopes = Scopes(text)
        self.alone = [KEEP_ALONE[path]] if path in KEEP_ALONE else []
        # Names this file defines at file scope (anonymous namespaces included: one per
        # translation unit, seen from the file scope), and file-scope macro calls that
        # define something (Q_DECLARE_METATYPE(T)).
        self.own = project.file_scope_names(path, tags, scopes, using_declarations=False)
        self.functions = {t["name"] for t in tags if t.get("kind") in ("function", "prototype")} & self.own
        self.calls = {f"{m.group(1)}({m.group(2).strip()})"
                      for m in re.finditer(r"^([A-Z][A-Z0-9_]+)\s*\(([^()]*)\)", text, re.M)
                      if m.group(1) not in TEST_MACROS}
        # Names visible at file scope from the file's headers and its own using-directives.
        self.headers = set()
        for h in project.includes(path, text):
            self.headers |= project.visible_from_header(h)
        self.imported = set()
        for d in scopes.directives.get("", ()):
            if d.split("::")[0] == "std" and d not in HARMLESS_STD:
                self.alone.append("using namespace " + d)
            self.imported |= project.namespace(d)
        # A using-declaration names an entity defined elsewhere: two files that declare the
        # same one do not clash, but a file that defines that name does.
        self.visible = self.headers | self.imported | scopes.declarations.get("", set())
        # Macros still defined at the end of the file.
        self.macros = set()
        header_include = [m.start() for m in re.finditer(r'^\s*#\s*include\s*[<"][^>"]*[>"]', text, re.M)
                          if not re.search(r"\.(def|moc)[>\"]\s*$", m.group(0))]
        last_include = max(header_include, default=-1)
        for m in re.finditer(r"^\s*#\s*(define|undef)\s+(\w+)", text, re.M):
            if m.group(1) == "define":
                self.macros.add(m.group(2))
                if m.start() < last_include:
                    self.alone.append("#define " + m.group(2) + " before an #include")
            else:
                self.macros.discard(m.group(2))

    def clashes(self, other):
        """Why this file and `other` cannot share a translation unit (empty when they can)."""
        reasons = []
        for a, b in ((self, other), (other, self)):
            # A function joins the overload set of every call by its name.
            called = a.functions & b.words
            if called:
                reasons.append(f"{b.path} mentions function {', '.join(sorted(called))} of {a.path}")
            # Any other name: defined twice, or next to one the other file sees.
            twice = (a.own - a.functions) & (b.own | b.visible)
            if twice:
                reasons.append(f"{b.path} defines or sees {', '.join(sorted(twice))} of {a.path}")
            meets = (a.visible - b.visible) & b.own
            if meets:
                reasons.append(f"{b.path} defines {', '.join(sorted(meets))} seen by {a.path}")
            # A namespace one file imports puts its functions beside those the other calls.
            imported = (a.imported - b.visible) & b.words
            if imported:
                reasons.append(f"{b.path} mentions {', '.join(sorted(imported))} imported by {a.path}")
            macros = a.macros & (b.words | b.macros)
            if macros:
                reasons.append(f"{a.path} defines macro {', '.join(sorted(macros))}")
        same = self.calls & other.calls
        if same:
            reasons.append("both call " + ", ".join(sorted(same)))
        return reasons


def groups_of(project, paths):
    tags = collections.defaultdict(list)
    for t in ctags(paths):
        tags[t["path"]].append(t)
    groups, alone = [], []
    for u in (Unit(project, p, tags[p]) for p in paths):
        if u.alone:
            alone.append((u.path, "; ".join(u.alone)))
            continue
        # First fit: the first group with room whose files do not clash with this one.
        for g in groups:
            if len(g) < GROUP_SIZE and not any(v.clashes(u) for v in g):
                g.append(u)
                break
        else:
            groups.append([u])
    return [[u.path for u in g] for g in groups], alone


def main():
    os.chdir(ROOT)
    project = Project()
    lines = ["# Generated by scripts/unity-groups.py: the unity-build groups of the test executables,",
             "# the benchmark and the model, GUI and application libraries (the files of one group",
             "# define no clashing file-scope names). Rerun the script after adding or renaming their",
             "# files; a file in no group compiles alone."]
    for target, sources in TARGETS:
        paths = sources()
        if not paths:
            continue
        groups, alone = groups_of(project, paths)
        sizes = [len(g) for g in groups]
        print(f"{target}: {len(paths)} files in {len(groups)} groups "
              f"(sizes {min(sizes, default=0)}..{max(sizes, default=0)}), {len(alone)} alone", file=sys.stderr)
        lines.append("")
        for path, why in alone:
            print(f"  alone: {path}: {why}", file=sys.stderr)
            lines.append(f"# alone: {path}: {why}")
        for g in groups:
            lines.append(f"nevko_unity_group({target}")
            lines.extend(f"  {path}" for path in g[:-1])
            lines.append(f"  {g[-1]})")
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

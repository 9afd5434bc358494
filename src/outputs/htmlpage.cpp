/*
 * The page is two raw string literals that HtmlExport::write sends on either side of the JSON
 * data. Before ends by opening the application/json script block, and After begins by closing it.
 * "@LANG@" in Before is replaced with the language tag before it is written. The script in After
 * parses the block, rebuilds the folder tree from each row's level code, and puts only the rows in
 * sight into an absolutely positioned container. Sorting, finding and the address fragment all
 * work by changing the open flags or the per-folder order and then calling layout() again.
 */
#include "outputs/htmlpage.h"

// The page around the catalog's data. Everything it shows comes from the
// data block and reaches the document as text (textContent), never as
// markup; its policy forbids loading anything, so the page works the same
// from a mail attachment, a USB stick or a phone with no network.

namespace HtmlPage {

// Ends inside the opening application/json script tag, so the bytes written next become that
// block's text. The Content-Security-Policy allows inline styles and scripts and loads nothing
// else. The header, heading row and tree are empty here and are filled by the script in After. The
// 28px row height in --h must equal H in the script, which places each row by pixel offset. Grids
// have six columns, or seven once the script adds the items class to body. Under 760px wide only
// name, size and modified remain, plus items.
const char* const Before = R"PAGE(<!DOCTYPE html>
<html lang="@LANG@">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline';">
<meta name="generator" content="zendrik">
<title>zendrik</title>
<style>
:root{--h:28px;--fg:#1d2329;--mute:#5d6873;--line:#e3e7eb;--band:#f5f7f9;--acc:#1f6feb;--hit:#fff3bf}
*{box-sizing:border-box}
html,body{margin:0;height:100%}
body{font:14px/1.4 -apple-system,"Segoe UI",Roboto,"Noto Sans","DejaVu Sans",system-ui,sans-serif;color:var(--fg);display:flex;flex-direction:column}
header{padding:10px 14px 6px;border-bottom:1px solid var(--line)}
h1{font-size:1.25em;margin:0 0 2px;overflow-wrap:anywhere}
#where,#facts{margin:0;color:var(--mute);font-size:.9em;overflow-wrap:anywhere}
#facts span+span::before{content:" · "}
#find{display:flex;flex-wrap:wrap;gap:6px;align-items:center;margin:8px 0 0}
#find label{font-weight:600}
#q{flex:1 1 16em;min-width:0;max-width:32em;font:inherit;padding:5px 8px;border:1px solid #b8c1ca;border-radius:4px}
#count{color:var(--mute);font-size:.9em}
#results{list-style:none;margin:6px 0 0;padding:0;max-height:30vh;overflow:auto}
#results:empty{display:none}
#results button{display:block;width:100%;text-align:left;font:inherit;background:none;border:0;border-bottom:1px solid var(--line);padding:3px 6px;cursor:pointer;color:inherit}
#results button:hover,#results button:focus{background:var(--band);outline:2px solid var(--acc);outline-offset:-2px}
.m-name{white-space:pre;overflow:hidden;text-overflow:ellipsis;display:block}
.m-path{color:var(--mute);font-size:.85em;white-space:pre;overflow:hidden;text-overflow:ellipsis;display:block}
main{flex:1;display:flex;flex-direction:column;min-height:0}
.cols{display:grid;grid-template-columns:minmax(8em,1fr) minmax(6em,12em) 6.5em 5em 10.5em 10.5em;column-gap:10px;padding:0 14px 0 6px;align-items:center;font-variant-numeric:tabular-nums}
body.items .cols{grid-template-columns:minmax(8em,1fr) minmax(6em,12em) 6.5em 5em 10.5em 10.5em 5em}
.c-modified,.c-created{font-size:.93em}
#heads{border-bottom:1px solid var(--line);background:var(--band)}
#heads button{font:inherit;font-weight:600;background:none;border:0;padding:5px 2px;text-align:left;cursor:pointer;color:inherit;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
#heads button:focus-visible{outline:2px solid var(--acc)}
#heads .c-size,#heads .c-items{text-align:right}
#view{flex:1;overflow:auto;position:relative;min-height:8em}
#view:focus-visible{outline:2px solid var(--acc);outline-offset:-2px}
#tree{position:relative}
.row{position:absolute;left:0;right:0;height:var(--h);line-height:var(--h);cursor:default}
.row.odd{background:#fbfcfd}
.row>span{white-space:pre;overflow:hidden;text-overflow:ellipsis}
.row.cur{background:#dbe9ff}
.row.hit .nt{background:var(--hit)}
.tw{display:inline-block;width:1.2em;text-align:center;color:var(--mute)}
.dir .nt{font-weight:600}
.c-size,.c-items{text-align:right}
@media (max-width:760px){
 .cols,body.items .cols{grid-template-columns:minmax(5em,1fr) 5.6em 8.4em;column-gap:6px;padding:0 6px 0 2px}
 body.items .cols{grid-template-columns:minmax(5em,1fr) 5.6em 8.4em 3em}
 .row .c-modified{font-size:.8em}
 .c-kind,.c-version,.c-created{display:none}
 header{padding:8px}
 #q{font-size:16px}
}
@media (prefers-color-scheme:dark){
 :root{--fg:#e6e9ec;--mute:#9aa5b1;--line:#2f363d;--band:#22272e;--hit:#5c4a00}
 body{background:#1a1e23}
 .row.odd{background:#1e2328}
 .row.cur{background:#1f3b66}
 #q{background:#22272e;color:var(--fg);border-color:#444c56}
}
</style>
</head>
<body>
<header>
<h1 id="title"></h1>
<p id="where"></p>
<p id="facts"></p>
<div id="find" role="search"><label for="q" id="qlabel"></label><input id="q" type="search" autocomplete="off" spellcheck="false"><span id="count" aria-live="polite"></span></div>
<ul id="results"></ul>
</header>
<main>
<div id="heads" class="cols" role="row"></div>
<div id="view" tabindex="0" role="tree"><div id="tree"></div></div>
</main>
<script type="application/json" id="catalog">
)PAGE";

// Row 0 is taken as the root folder. For each later row the level is code >> 1 and the folder flag
// is code & 1. The depth is clamped to 1..stack.length, so a row sits at most one level below the
// last open folder: codes 1 and 2 make row 1 a folder under row 0 and row 2 a child of row 1. A
// numeric date decodes as day index and second of the day, so 90061 is days[1] plus 01:01:01. Sort
// keys are computed once per column and cached. Beyond MAXPX pixels, rowAt and scrollFor map
// scroll positions to rows in proportion.
const char* const After = R"PAGE(</script>
<script>
(function () {
"use strict";
var D = JSON.parse(document.getElementById("catalog").textContent);
var T = D.texts, R = D.rows, N = R.length, H = 28, SHOWN = 1000;
// Browsers cap an element's height (some near 17 million pixels): beyond
// this the scroll bar stands for the rows in proportion, not pixel for pixel.
var MAXPX = 8000000;
var view = document.getElementById("view"), tree = document.getElementById("tree");
var q = document.getElementById("q"), results = document.getElementById("results"), count = document.getElementById("count");

// The tree from the listing: a row's parent is the last folder one level up.
var depth = new Int32Array(N), parent = new Int32Array(N), isDir = new Uint8Array(N), kids = [];
var stack = [0];
parent[0] = -1; isDir[0] = 1; kids[0] = [];
for (var i = 1; i < N; i++) {
  var code = R[i][0], d = Math.max(1, Math.min((code >> 1) + 1, stack.length));
  depth[i] = d; isDir[i] = code & 1;
  var p = stack[d - 1]; parent[i] = p; kids[p].push(i);
  stack.length = d;
  if (isDir[i]) { kids[i] = []; stack.push(i); }
}
var open = new Uint8Array(N); open[0] = 1;

function say(t, n) { return t.replace("%1", typeof n === "number" ? number(n) : n); }
function number(n) { try { return n.toLocaleString(D.language); } catch (e) { return "" + n; } }
function pad(n) { return n < 10 ? "0" + n : "" + n; }
function dateText(v) {
  if (typeof v !== "number") return v;
  var s = v % 86400;
  return D.days[(v - s) / 86400] + " " + pad(Math.floor(s / 3600)) + ":" + pad(Math.floor(s / 60) % 60) + ":" + pad(s % 60);
}

// The columns: what a cell shows, and the key its sort compares, as the
// listing sorts: letter case of A-Z ignored, sizes as numbers, ties by name.
function fold(s) { return s.replace(/[A-Z]+/g, function (m) { return m.toLowerCase(); }); }
function lengthOf(v) { return typeof v === "number" ? v : /^[0-9]+$/.test(v) ? Number(v) : Infinity; }
var columns = [
  {id: "name", title: T.name, cell: function (r) { return r[1]; }, key: function (r) { return fold(r[1]); }},
  {id: "kind", title: T.kind, cell: function (r) { return D.kinds[r[2]]; }, key: function (r) { return fold(D.kinds[r[2]]); }},
  {id: "size", title: T.size, cell: function (r) { return D.sizes[r[4]]; }, key: function (r) { return lengthOf(r[3]); }},
  {id: "version", title: T.version, cell: function (r) { return D.versions[r[5]]; }, key: function (r) { return fold(D.versions[r[5]]); }},
  {id: "modified", title: T.modified, cell: function (r) { return dateText(r[7]); }, key: function (r) { return dateText(r[7]); }},
  {id: "created", title: T.created, cell: function (r) { return dateText(r[6]); }, key: function (r) { return dateText(r[6]); }}
];
if (D.items) {
  document.body.classList.add("items");
  columns.push({id: "items", title: T.items, cell: function (r) { return r.length > 9 ? "" + r[9] : ""; },
    key: function (r) { return r.length > 9 && r[9] !== "" ? Number(r[9]) : -1; }});
}

var keys = {}, sortBy = null, descending = false, order = kids;
function keysOf(id) {
  if (!keys[id]) {
    var c = columns.filter(function (c) { return c.id === id; })[0], k = new Array(N);
    for (var i = 0; i < N; i++) k[i] = c.key(R[i]);
    keys[id] = k;
  }
  return keys[id];
}
function sort(id, desc) {
  if (!columns.some(function (c) { return c.id === id; })) return;
  sortBy = id; descending = !!desc;
  var k = keysOf(id), names = keysOf("name"), sign = descending ? -1 : 1;
  order = [];
  for (var f = 0; f < N; f++) {
    if (!kids[f]) continue;
    order[f] = kids[f].slice().sort(function (a, b) {
      var x = k[a], y = k[b];
      if (x !== y) return x < y ? -sign : sign;
      if (id === "name") return 0;
      x = names[a]; y = names[b];
      return x < y ? -1 : x > y ? 1 : 0;
    });
  }
  drawHeads(); layout();
}

// The rows on show: the open folders' items, depth first.
var shown = [], place = new Int32Array(N), current = 0, hit = -1;
function layout() {
  shown = [];
  place.fill(-1);
  var todo = [0];
  while (todo.length) {
    var i = todo.pop();
    place[i] = shown.length; shown.push(i);
    if (isDir[i] && open[i]) for (var c = order[i], j = c.length - 1; j >= 0; j--) todo.push(c[j]);
  }
  tree.style.height = Math.min(shown.length * H, MAXPX) + "px";
  draw();
}
function scaled() { return shown.length * H > MAXPX; }
// The row (with its fraction) at the top of the view for a scroll position,
// and the scroll position that puts a row at the top.
function rowAt(top) {
  if (!scaled()) return top / H;
  var h = view.clientHeight, room = MAXPX - h;
  return room > 0 ? top / room * (shown.length - h / H) : 0;
}
function scrollFor(row) {
  if (!scaled()) return row * H;
  var h = view.clientHeight;
  return row / (shown.length - h / H) * (MAXPX - h);
}

// Only the rows within sight are made, and made anew on each scroll.
var pending = false;
function draw() {
  pending = false;
  var top = view.scrollTop, height = view.clientHeight || 600, at = rowAt(top);
  var first = Math.max(0, Math.floor(at) - 8), last = Math.min(shown.length, Math.ceil(at + height / H) + 8);
  var frame = document.createDocumentFragment();
  for (var n = first; n < last; n++) frame.appendChild(rowElement(n, top + (n - at) * H));
  tree.textContent = "";
  tree.appendChild(frame);
  view.setAttribute("aria-activedescendant", "r" + current);
}
function cell(cls, value) {
  var s = document.createElement("span");
  if (cls) s.className = cls;
  s.textContent = value;
  return s;
}
function rowElement(n, y) {
  var i = shown[n], r = R[i], e = document.createElement("div");
  // Stripes by place in the list, not in the document, which holds only
  // the rows in sight and so starts anywhere.
  e.className = "row cols" + (n % 2 ? " odd" : "") + (isDir[i] ? " dir" : "") + (i === current ? " cur" : "") + (i === hit ? " hit" : "");
  e.id = "r" + i;
  e.setAttribute("role", "treeitem");
  e.setAttribute("aria-level", depth[i] + 1);
  if (isDir[i]) e.setAttribute("aria-expanded", open[i] ? "true" : "false");
  e.style.top = Math.round(y) + "px";
  var name = document.createElement("span");
  name.className = "c-name";
  name.style.paddingLeft = depth[i] * 16 + "px";
  name.appendChild(cell("tw", isDir[i] && kids[i].length ? (open[i] ? "\u25be" : "\u25b8") : ""));
  name.appendChild(cell("nt", r[1]));
  e.appendChild(name);
  for (var c = 1; c < columns.length; c++) e.appendChild(cell("c-" + columns[c].id, columns[c].cell(r)));
  return e;
}
view.addEventListener("scroll", function () { if (!pending) { pending = true; requestAnimationFrame(draw); } });
window.addEventListener("resize", draw);

function toggle(i) { if (isDir[i] && i > 0) { open[i] = open[i] ? 0 : 1; layout(); } }
function select(i) {
  current = i;
  var n = place[i], at = rowAt(view.scrollTop), rows = view.clientHeight / H;
  if (n >= 0 && n < at) view.scrollTop = scrollFor(n);
  else if (n >= 0 && n + 1 > at + rows) view.scrollTop = scrollFor(n + 1 - rows);
  draw();
}
tree.addEventListener("click", function (ev) {
  var e = ev.target.closest(".row");
  if (!e) return;
  var i = Number(e.id.slice(1));
  select(i);
  if (ev.target.classList.contains("tw") || ev.detail > 1) toggle(i);
  view.focus();
});
view.addEventListener("keydown", function (ev) {
  var n = place[current], page = Math.max(1, Math.floor(view.clientHeight / H) - 1), to = -1;
  switch (ev.key) {
  case "ArrowDown": to = shown[Math.min(n + 1, shown.length - 1)]; break;
  case "ArrowUp": to = shown[Math.max(n - 1, 0)]; break;
  case "PageDown": to = shown[Math.min(n + page, shown.length - 1)]; break;
  case "PageUp": to = shown[Math.max(n - page, 0)]; break;
  case "Home": to = shown[0]; break;
  case "End": to = shown[shown.length - 1]; break;
  case "ArrowRight":
    if (isDir[current] && !open[current]) toggle(current);
    else if (isDir[current] && order[current].length) to = order[current][0];
    break;
  case "ArrowLeft":
    if (isDir[current] && open[current] && current > 0) toggle(current);
    else if (parent[current] >= 0) to = parent[current];
    break;
  case "Enter": case " ": toggle(current); break;
  default: return;
  }
  ev.preventDefault();
  if (to >= 0) select(to); else draw();
});

// Column headings: a click sorts by the column, a second one reverses it.
var heads = document.getElementById("heads");
function drawHeads() {
  heads.textContent = "";
  columns.forEach(function (c) {
    var b = document.createElement("button");
    b.type = "button";
    b.className = "c-" + c.id;
    b.textContent = c.title + (sortBy === c.id ? (descending ? " \u25bc" : " \u25b2") : "");
    b.setAttribute("aria-sort", sortBy === c.id ? (descending ? "descending" : "ascending") : "none");
    b.dataset.column = c.id;
    b.addEventListener("click", function () { sort(c.id, sortBy === c.id && !descending); });
    heads.appendChild(b);
  });
}

// Finding by name: a shell pattern (* ? [...]) matches whole names, any
// other text names that hold it; letter case is ignored either way.
function escapeOutside(c) { return /[\\^$.*+?()[\]{}|\/]/.test(c) ? "\\" + c : c; }
function escapeInside(c) { return /[\\^$.*+?()[\]{}|\/-]/.test(c) ? "\\" + c : c; }
function patternOf(p) {
  var c = Array.from(p), re = "^", i = 0;
  while (i < c.length) {
    var ch = c[i++];
    if (ch === "*") re += "[\\s\\S]*";
    else if (ch === "?") re += "[\\s\\S]";
    else if (ch === "\\" && i < c.length) re += escapeOutside(c[i++]);
    else if (ch === "[") {
      var j = i, negate = false, body = "", closed = false;
      if (c[j] === "!" || c[j] === "^") { negate = true; j++; }
      for (var first = true; j < c.length; first = false) {
        var a = c[j];
        if (a === "]" && !first) { closed = true; break; }
        if (a === "\\" && j + 1 < c.length) a = c[++j];
        if (c[j + 1] === "-" && j + 2 < c.length && c[j + 2] !== "]") {
          var b = c[j + 2];
          if (b === "\\" && j + 3 < c.length) { b = c[j + 3]; j++; }
          body += escapeInside(a) + "-" + escapeInside(b); j += 3;
        } else { body += escapeInside(a); j++; }
      }
      if (closed) { re += "[" + (negate ? "^" : "") + body + "]"; i = j + 1; }
      else re += "\\[";
    } else re += escapeOutside(ch);
  }
  try { return new RegExp(re + "$", "iu"); } catch (e) { return null; }
}
function matcherOf(text) {
  if (/[*?[]/.test(text)) {
    var re = patternOf(text);
    return function (name) { return re !== null && re.test(name); };
  }
  var part = text.toLowerCase();
  return function (name) { return name.toLowerCase().indexOf(part) >= 0; };
}
function pathOf(i) { var p = D.paths[R[i][8]]; return p === "" || p.slice(-1) === "/" ? p + R[i][1] : p + "/" + R[i][1]; }
var searched = null;
function find(wanted) {
  if (wanted === searched) return;
  searched = wanted;
  results.textContent = "";
  if (wanted === "") { count.textContent = ""; return; }
  var matches = matchOf(wanted), frame = document.createDocumentFragment();
  matches.slice(0, SHOWN).forEach(function (i) {
    var li = document.createElement("li"), b = document.createElement("button");
    b.type = "button";
    b.dataset.row = i;
    b.appendChild(cell("m-name", R[i][1]));
    b.appendChild(cell("m-path", pathOf(i)));
    b.addEventListener("click", function () { reveal(i); });
    li.appendChild(b);
    frame.appendChild(li);
  });
  results.appendChild(frame);
  count.textContent = say(T.found, matches.length) + (matches.length > SHOWN ? " " + say(T.firstShown, SHOWN) : "");
}
function matchOf(text) {
  var test = matcherOf(text), found = [];
  for (var i = 1; i < N; i++) if (test(R[i][1])) found.push(i);
  return found;
}
function reveal(i) {
  for (var p = parent[i]; p >= 0; p = parent[p]) open[p] = 1;
  hit = i; current = i;
  layout();
  view.scrollTop = scrollFor(Math.max(0, place[i] - view.clientHeight / H / 2));
  draw();
  view.focus();
}
var typing = 0;
q.addEventListener("input", function () { clearTimeout(typing); typing = setTimeout(function () { find(q.value); }, N > 50000 ? 250 : 60); });
q.addEventListener("keydown", function (ev) {
  if (ev.key === "Enter") { clearTimeout(typing); find(q.value); }
  else if (ev.key === "ArrowDown" && results.firstChild) { ev.preventDefault(); results.firstChild.firstChild.focus(); }
});
results.addEventListener("keydown", function (ev) {
  var li = ev.target.closest("li");
  if (!li) return;
  var to = ev.key === "ArrowDown" ? li.nextSibling : ev.key === "ArrowUp" ? li.previousSibling : null;
  if (ev.key === "ArrowUp" && !to) { ev.preventDefault(); q.focus(); }
  if (to) { ev.preventDefault(); to.firstChild.focus(); }
});

// The address: #find=TEXT searches, #sort=COLUMN (or -COLUMN, descending)
// sorts, #open=all opens every folder.
function applyAddress() {
  location.hash.replace(/^#/, "").split("&").forEach(function (part) {
    var at = part.indexOf("="), name = part.slice(0, at), value = part.slice(at + 1);
    if (at < 0) return;
    try { value = decodeURIComponent(value.replace(/\+/g, " ")); } catch (e) {}
    if (name === "find") { q.value = value; find(value); }
    else if (name === "sort") sort(value.replace(/^-/, ""), value.charAt(0) === "-");
    else if (name === "open" && value === "all") { for (var i = 0; i < N; i++) if (isDir[i]) open[i] = 1; layout(); }
  });
}

document.title = D.folderName;
document.getElementById("title").textContent = D.folderName;
document.getElementById("where").textContent = D.folderPath;
var facts = document.getElementById("facts");
[say(T.catalogued, D.date), say(T.folders, D.folders), say(T.files, N - 1 - D.folders)].forEach(function (f) { facts.appendChild(cell("", f)); });
if (D.total !== "") facts.appendChild(cell("", say(T.total, D.total)));
document.getElementById("qlabel").textContent = T.find;
q.placeholder = T.findHint;
view.setAttribute("aria-label", D.folderName);
drawHeads();
layout();
applyAddress();
window.addEventListener("hashchange", function () { searched = null; applyAddress(); });
})();
</script>
</body>
</html>
)PAGE";

} // namespace HtmlPage

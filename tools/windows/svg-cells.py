# Reads a worksheet's SVG page back: parsed as XML (a page that is none fails here), its size,
# and the walls of its maze (the outline and the first path of several rectangles) compared
# cell for cell with the maze file. Prints "210mm x 297mm, 3 x 4 Felder, gleich" (or "anders").
# Used by tools/windows/test: python3 svg-cells.py PAGE.svg MAZE.txt
import re, sys
import xml.etree.ElementTree as ET
svg, maze = sys.argv[1], sys.argv[2]
root = ET.parse(svg).getroot()  # parsed as XML, or the check fails here
ns = '{http://www.w3.org/2000/svg}'
size = (root.get('width'), root.get('height'))
lines = open(maze, encoding='ascii').read().splitlines()
rows, cols = int(lines[1]) + 1, int(lines[2]) + 1
walls = [[c == '1' for c in line[:cols]] for line in lines[3:3 + rows]]
outline = next(root.iter(ns + 'rect'))
left, top = float(outline.get('x')), float(outline.get('y'))
cell = float(outline.get('width')) / cols
path = next(p for p in root.iter(ns + 'path') if p.get('d', '').count('M') > 1)
rects = []
for sub in path.get('d').split('M')[1:]:
    xs, ys = zip(*[tuple(map(float, pt.split(','))) for pt in re.findall(r'[-\d.]+,[-\d.]+', sub)])
    rects.append((min(xs), min(ys), max(xs), max(ys)))
read = [[any(x0 <= left + (c + .5) * cell <= x1 and y0 <= top + (r + .5) * cell <= y1
             for x0, y0, x1, y1 in rects) for c in range(cols)] for r in range(rows)]
print(f"{size[0]} x {size[1]}, {rows} x {cols} Felder, {'gleich' if read == walls else 'anders'}")

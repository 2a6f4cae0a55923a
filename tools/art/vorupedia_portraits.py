#!/usr/bin/env python3
# Builds the encyclopedia's portraits from the enemies' own part drawings, placed as their templates place them.
# Usage: tools/art/vorupedia_portraits.py content/art/vorupedia/portraits.svg
import glob, math, os, re, sys, copy
import xml.etree.ElementTree as ET
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')

# every sprite of every drawing
sprites = {}
for path in glob.glob(root + '/art/**/*.svg', recursive=True):
    if path.endswith('style.svg'): continue
    text = open(path).read()
    try: svg = ET.fromstring(text)
    except Exception as e: print('skip', path, e); continue
    stem = os.path.basename(path)[:-4].replace('_', '-')
    prefix = svg.get('prefix', '')
    defs = svg.find('defs')
    ids = set()
    if defs is not None:
        for el in defs.iter():
            if el.get('id'): ids.add(el.get('id'))
    for sp in svg.iter('sprite'):
        name = prefix + sp.get('name')
        size = [float(v) for v in (sp.get('size') or svg.get('size', '64 64')).split()]
        origin = sp.get('origin') or svg.get('origin')
        if origin: origin = [float(v) for v in origin.split()]
        else:
            pv = [float(v) for v in (sp.get('pivot') or svg.get('pivot') or '0.5 0.5').split()]
            origin = [size[0]*pv[0], size[1]*(1-pv[1])]
        sprites[name] = dict(el=sp, stem=stem, defs=defs, ids=ids, size=size, origin=origin, cls=sp.get('class') or svg.get('class'))

# every template
templates = {}
for path in glob.glob(root + '/**/*.xml', recursive=True):
    try: doc = ET.parse(path).getroot()
    except Exception: continue
    items = list(doc) if doc.tag == 'Bundle' else [doc]
    for el in items:
        if el.tag == 'Object':
            templates[el.get('name')] = el
            if el.get('address'): templates[el.get('address')] = el

def vec(s, n=3, d=0.0):
    if not s: return [d]*n
    v = [float(x) for x in s.split()]
    return v*n if len(v) == 1 else v

class Node:
    def __init__(self, name):
        self.name = name; self.attrs = {}; self.sprite = None; self.tint = None; self.children = []; self.ren_enabled = True; self.spline = None
    def child(self, name):
        for c in self.children:
            if c.name == name: return c
        return None

def build(el, node=None):
    if node is None: node = Node(el.get('name'))
    ext = el.get('extends')
    if ext and ext in templates and templates[ext] is not el:
        build(templates[ext], node)
    for k, v in el.attrib.items():
        if k in ('position', 'rotation', 'scale', 'active'): node.attrs[k] = v
    for c in el:
        if c.tag == 'SpriteRenderer':
            if c.get('Sprite') is not None: node.sprite = c.get('Sprite')
            if c.get('Tint'): node.tint = c.get('Tint')
            if c.get('enabled') == 'false': node.ren_enabled = False
        elif c.tag == 'SplineSprite' and 'stem' in c.get('Sprite', ''):
            node.spline = [vec(p.strip()) for p in c.get('Points', '').split(',') if p.strip()]
        elif c.tag == 'Object':
            path = c.get('name').split('/')
            at = node
            for part in path[:-1]:
                nxt = at.child(part)
                if nxt is None: nxt = Node(part); at.children.append(nxt)
                at = nxt
            existing = at.child(path[-1])
            if c.get('remove') == 'true':
                if existing: at.children.remove(existing)
                continue
            if existing is not None and not c.get('extends'):
                build(c, existing)
            else:
                if existing: at.children.remove(existing)
                n = Node(path[-1]); build(c, n); at.children.append(n)
    return node

def collect(node, m, out, depth=0):
    if node.attrs.get('active') == 'false': return
    if node.name in ('health bar',) or 'shadow' in (node.name or ''): return
    p = vec(node.attrs.get('position')); r = vec(node.attrs.get('rotation')); s = vec(node.attrs.get('scale'), 3, 1.0)
    # 2d affine: m = (a,b,c,d,e,f) mapping local (x,y) to world; z tracked separately
    a, b, c, d, e, f, z = m
    ang = math.radians(r[2])
    ca, sa = math.cos(ang), math.sin(ang)
    # local = T(p) R S
    la, lb, lc, ld = ca*s[0], sa*s[0], -sa*s[1], ca*s[1]
    na = a*la + c*lb; nb = b*la + d*lb; nc = a*lc + c*ld; nd = b*lc + d*ld
    ne = a*p[0] + c*p[1] + e; nf = b*p[0] + d*p[1] + f
    nz = z + p[2]
    nm = (na, nb, nc, nd, ne, nf, nz)
    if node.sprite and node.ren_enabled and node.sprite in sprites:
        if not (node.tint and len(node.tint.split()) == 4 and float(node.tint.split()[3]) == 0):
            out.append((nz, len(out), node.sprite, nm, node.tint))
    if node.spline and len(node.spline) >= 2:
        out.append((nz, len(out), None, nm, node.spline))
    for ch in node.children: collect(ch, nm, out, depth+1)

def ser(el, ren):
    el = copy.deepcopy(el)
    for x in el.iter():
        for k in ('href', '{http://www.w3.org/1999/xlink}href'):
            h = x.get(k)
            if h and h.startswith('#') and h[1:] in ren: x.set(k, '#' + ren[h[1:]])
        for k, v in list(x.attrib.items()):
            if 'url(#' in v:
                x.set(k, re.sub(r'url\(#([^)]+)\)', lambda mm: 'url(#%s)' % ren.get(mm.group(1), mm.group(1)), v))
    return ''.join(ET.tostring(ch, encoding='unicode') for ch in el)

def portrait(kind, address, size=120):
    t = templates.get(address)
    if t is None: return None, set()
    out = []
    collect(build(t), (1, 0, 0, 1, 0, 0, 0), out)
    if not out: print('no parts', kind); return None, set()
    out.sort(key=lambda o: (-o[0], o[1]))
    minx = miny = 1e9; maxx = maxy = -1e9
    parts = []; used = set()
    for z, i, name, m, tint in out:
        a, b, c, d, e, f, _ = m
        if name is None:
            # A stem that the game bends: drawn straight between its points, green with its outline.
            points = [(a*p[0] + c*p[1] + e, b*p[0] + d*p[1] + f) for p in tint]
            line = ' '.join('%s%.1f %.1f' % ('M' if k == 0 else 'L', x*100, -y*100) for k, (x, y) in enumerate(points))
            for x, y in points:
                minx, maxx, miny, maxy = min(minx, x*100), max(maxx, x*100), min(miny, -y*100), max(maxy, -y*100)
            parts.append('<path class="hollow" style="stroke-width:16" d="%s"/><path class="green line" style="stroke-width:10" d="%s"/>' % (line, line))
            continue
        sp = sprites[name]
        # svg units: world*100, y flipped. sprite content coordinates are pixels about the origin, y down.
        # world point of sprite pixel (u,v): (e + (a*u - c*v)/100, f + (b*u - d*v)/100) ; svg = (100x, -100y)
        A, B, C, D, E, F = a, -b, -c, d, e*100, -f*100
        w, h = sp['size']; ox, oy = sp['origin']
        for u, v in ((-ox, -oy), (w-ox, -oy), (-ox, h-oy), (w-ox, h-oy)):
            X = A*u + C*v + E; Y = B*u + D*v + F
            minx, maxx, miny, maxy = min(minx, X), max(maxx, X), min(miny, Y), max(maxy, Y)
        ren = {i: sp['stem'] + '-' + i for i in sp['ids']}
        used.add(sp['stem'])
        cls = sp['cls']
        body = ser(sp['el'], ren)
        g = '<g transform="matrix(%.4f %.4f %.4f %.4f %.2f %.2f)"%s>%s</g>' % (A, B, C, D, E, F, (' class="%s"' % cls) if cls else '', body)
        parts.append(g)
    span = max(maxx - minx, maxy - miny)
    scale = (size - 12) / span
    cx, cy = (minx + maxx) / 2, (miny + maxy) / 2
    inner = '<g transform="translate(%g %g) scale(%.4f) translate(%.2f %.2f)">%s</g>' % (0, 6 - size/2, scale, -cx, -cy, ''.join(parts))
    return "  <sprite name=\"%s\" size=\"%d %d\" origin=\"%d %d\">%s</sprite>\n" % (kind, size, size, size // 2, size - 6, inner), used

kinds = [l.split('"')[3] for l in open(root + '/tables/enemyStats.json') if '"name"' in l]
svg = ['<!-- The encyclopedia\'s pictures of the enemies, one for each kind, put together from the parts that the game\n     moves, as each creature stands. Made from the enemy drawings; draw a kind anew there, not here. -->\n<svg atlas="vorupedia">\n']
allused = set(); body = []
for k in kinds:
    addr = 'Assets/World Prefabs/Enemies/' + ' '.join(w.capitalize() for w in k.split())
    s, used = portrait(k, addr)
    if s: body.append(s); allused |= used
# copy the defs of the drawings used
defs = []
seen = set()
for sp in sprites.values():
    if sp['stem'] in allused and sp['stem'] not in seen and sp['defs'] is not None:
        seen.add(sp['stem'])
        ren = {i: sp['stem'] + '-' + i for i in sp['ids']}
        d = copy.deepcopy(sp['defs'])
        for x in d.iter():
            if x.get('id') in ren: x.set('id', ren[x.get('id')])
        defs.append(ser(d, ren))
svg.append('  <defs>' + ''.join(defs) + '</defs>\n')
svg += body
svg.append('''  <!-- An enemy not met yet: a shadowy blob with a question mark. -->
  <sprite name="vorupedia unknown" size="120 120" origin="60 60">
    <g class="shaded-l"><path class="stone-d" d="M-40 34Q-50-10-26-34 0-50 26-34 50-10 40 34Q0 44-40 34z"/></g>
    <path class="cream thick" d="M-14-14Q-14-32 2-32 18-32 18-16 18-4 4 2V10" style="fill:none;stroke-width:9"/>
    <circle class="cream" cx="4" cy="24" r="6"/>
  </sprite>
''')
# A kind with no template yet is drawn here whole.
if not any('name="cionic organism"' in each for each in body): svg.append('''  <!-- The cionic organism: a cold, pulsing cell with one eye, three feelers and the satellites it feeds on. -->
  <sprite name="cionic organism" size="120 120" origin="60 60"><g transform="scale(0.86)">
    <g class="sky-d thick line"><path d="M-30 22Q-46 40-40 54M0 30Q2 46-6 56M28 22Q46 36 42 52"/></g>
    <g class="shaded-l"><path class="sky" d="M-40 6Q-46-34-6-42 36-46 42-8 46 26 4 32-36 36-40 6z"/></g>
    <path class="sky-l flat" d="M-26-6Q-28-28-6-32-22-22-20-4z"/>
    <circle class="white" cx="6" cy="-6" r="15"/><circle class="ink flat" cx="10" cy="-6" r="7"/>
    <circle class="white flat" cx="12" cy="-9" r="2.5"/>
    <g class="purple shaded-s"><circle cx="-44" cy="-40" r="8"/><circle cx="46" cy="-38" r="7"/><circle cx="48" cy="14" r="6"/></g>
    <g class="teal-l flat"><circle cx="-26" cy="14" r="3"/><circle cx="24" cy="16" r="2.5"/><circle cx="-14" cy="22" r="2"/></g>
  </g></sprite>
''')
svg.append('</svg>\n')
open(sys.argv[1], 'w').write(''.join(svg))
print(len(body), 'portraits')

// Glyph bitmaps as lv_font_conv's own code stores them, for levels given as JSON:
//   node lvgl_judge.js PACKAGE_DIR GLYPHS.json
// GLYPHS.json: [{"width": W, "bpp": N, "compress": true|false, "rows": [[levels], ...]}, ...]
// Prints one line per glyph: its bytes as two-digit lower-case hex, separated by blanks.
'use strict';
const path = require('path');
const fs = require('fs');
const { createRequire } = require('module');

const pkg = path.resolve(process.argv[2]);
const glyphs = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const local = createRequire(path.join(pkg, 'package.json'));
const { BitStream } = local('bit-buffer');
const Glyf = local('./lib/font/table_glyf.js');

for (const g of glyphs) {
  const glyf = Object.create(Glyf.prototype);
  glyf.font = { opts: { bpp: g.bpp, no_compress: !g.compress, no_prefilter: false } };
  const buf = Buffer.alloc(100 + g.rows.length * g.width * 4);
  const bs = new BitStream(buf);
  bs.bigEndian = true;
  glyf.storePixels(bs, g.rows);
  const out = [];
  for (let i = 0; i < bs.byteIndex; i++) out.push(buf[i].toString(16).padStart(2, '0'));
  console.log(out.join(' '));
}

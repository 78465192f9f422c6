// Plays the browser build in headless Chromium with touch, as a child and a parent would:
//   node play.mjs URL OUT
// The menu comes; a tap on a patient opens the game; the first stage's tool (the tweezers) is
// dragged over the teeth and each candy it catches to the cup, until the game's console says the
// stage is over. A regulated region's consent form is answered first, and a reload must keep
// that answer and the progress. Screenshots at 1280x720 and a phone shape must not be blank.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const [url, out] = process.argv.slice(2);
const page0 = `${url}?seed=1&verbose=1&device=regulated-region`;
const saves = '/libsdl/Orbeno/Dentist';
let failures = 0, passes = 0;

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes++; else failures++;
  return ok;
}

// The console of the page, line by line, and waiting for a line.
class Console {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => {
      const line = { text: message.text(), at: performance.now() };
      this.lines.push(line);
      lines.push(line);
      const waiting = [];
      for (const w of this.waiters) (line.text.includes(w.text) ? w.done(line) : waiting.push(w));
      this.waiters = waiting;
    });
    page.on('pageerror', (error) => this.lines.push({ text: `pageerror: ${error}`, at: 0 }));
  }
  has(text) { return this.lines.some((l) => l.text.includes(text)); }
  wait(text, seconds) {
    const seen = this.lines.find((l) => l.text.includes(text));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no "${text}" in ${seconds} s`)), seconds * 1000);
      this.waiters.push({ text, done: (line) => { clearTimeout(timer); resolve(line); } });
    });
  }
}

// One finger through the DevTools protocol: down, moves, up, a frame apart.
class Finger {
  constructor(cdp) { this.cdp = cdp; }
  send(type, x, y) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 1 }];
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async tap(x, y) {
    await this.send('touchStart', x, y);
    await sleep(80);
    await this.send('touchEnd', x, y);
  }
  async drag(points) {
    let [x, y] = points[0];
    await this.send('touchStart', x, y);
    await sleep(100);
    for (const [nx, ny] of points.slice(1)) {
      const steps = Math.max(2, Math.round(Math.hypot(nx - x, ny - y) / 15));
      for (let i = 1; i <= steps; i++) {
        await this.send('touchMove', x + ((nx - x) * i) / steps, y + ((ny - y) * i) / steps);
        await sleep(20);
      }
      [x, y] = [nx, ny];
    }
    await sleep(300);
    await this.send('touchEnd', x, y);
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A PNG's pixels (8-bit RGB or RGBA, not interlaced, as Chromium writes them).
function decodePng(png) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + i] = (row[i] + predicted) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// How many distinct colours (to 5 bits a channel) a screenshot has: a blank canvas has one.
function colours(png) {
  const { width, height, channels, pixels } = decodePng(png);
  const seen = new Set();
  for (let i = 0; i < width * height * channels; i += channels)
    seen.add(((pixels[i] >> 3) << 10) | ((pixels[i + 1] >> 3) << 5) | (pixels[i + 2] >> 3));
  return seen.size;
}

async function screenshot(page, name) {
  const png = await page.screenshot();
  writeFileSync(join(out, `${name}.png`), png);
  const count = colours(png);
  check(count > 200, `${name}.png is not blank (${count} colours)`);
}

const readSave = (page, file) =>
  page.evaluate(([path]) => {
    try { return FS.readFile(path, { encoding: 'utf8' }); } catch (e) { return null; }
  }, [`${saves}/${file}`]);

const profile = mkdtempSync(join(tmpdir(), 'dentist-chromium-'));
const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM, headless: true, args,
  viewport: { width: 1280, height: 720 }, hasTouch: true,
});
const timings = {};
const lines = [];  // every console line of the run, for build/web-test/console.txt
try {
  const page = context.pages()[0] || (await context.newPage());
  let log = new Console(page);
  const cdp = await context.newCDPSession(page);
  const finger = new Finger(cdp);

  const started = performance.now();
  await page.goto(page0);
  // The menu comes with the consent form of a regulated region above it; a parent answers
  // "Don't allow ads".
  const menu = await log.wait('Scene loaded: CharacterSelection', 90);
  timings.menuSeconds = (menu.at - started) / 1000;
  await log.wait('[AdsManager] ConsentStatus = Required', 30);
  await sleep(2000);
  await finger.tap(920, 590);
  await log.wait('[Consent] the parent did not allow ads', 10);
  await sleep(2000);
  await screenshot(page, 'menu-1280x720');

  await finger.tap(640, 340);  // the patient in the middle
  await log.wait('Scene loaded: Game', 30);
  await log.wait('GameState Over: Intro', 30);
  await sleep(500);
  // Where the tweezers' tip goes (the finger holds them this far below it), in the layout of
  // the regulated region's phone at 1280x720: along both rows of teeth, then to the cup. Each
  // round takes the first candy the tip meets.
  const held = ([x, y]) => [x + 15, y + 60];
  const sweep = [[435, 275], [850, 275], [850, 350], [435, 350], [300, 350]].map(held);
  for (let round = 0; round < 10 && !log.has('GameState Over: Candies'); round++) {
    await finger.drag([[450, 510], ...sweep]);
    await sleep(1200);
  }
  check(log.has('GameState Over: Candies'), 'the tweezers took every candy to the cup: the stage advanced');
  await screenshot(page, 'game-1280x720');

  const prefs = await readSave(page, 'prefs.txt');
  const consent = await readSave(page, 'consent.json');
  check(prefs !== null && consent !== null, 'the progress and the consent answer were saved');
  await sleep(1000);  // the flush after the last save

  await page.reload();
  log = new Console(page);
  await log.wait('Scene loaded: CharacterSelection', 90);
  check(!log.has('ConsentStatus = Required'), 'after a reload the consent form does not ask again');
  check((await readSave(page, 'consent.json')) === consent, 'after a reload the consent answer is the same');
  const kept = await readSave(page, 'prefs.txt');
  const key = (text, name) => (text || '').split('\n').find((l) => l.split('\t')[1] === name);
  check(kept !== null && key(kept, 'HNWUUU-j554421dknahlsudysuy%7twdgwkbdkwgkgw') !== undefined &&
        key(kept, 'ASDWTRSBsegs+ergze') === key(prefs, 'ASDWTRSBsegs+ergze'),
        'after a reload the progress is there');

  await page.setViewportSize({ width: 390, height: 844 });  // a phone held upright
  await sleep(2500);
  await screenshot(page, 'menu-390x844');
  await page.setViewportSize({ width: 844, height: 390 });  // and turned
  await sleep(2500);
  await screenshot(page, 'menu-844x390');
} finally {
  writeFileSync(join(out, 'console.txt'), lines.map((l) => l.text).join('\n'));
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`time to the menu scene: ${timings.menuSeconds?.toFixed(2)} s`);
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);

// The browser build's measurements, in headless Chromium (as make test-web runs it):
//   node measure.mjs GAME_URL EMPTY_URL
// time to the menu's first frame against the empty SDL page (median of five cold loads each),
// the frame times of one autoplayed treatment, and the page's peak memory.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [game, empty] = process.argv.slice(2);
const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

// A fresh browser profile each time, so nothing is cached; resolves with the page once `line`
// shows on its console, and the seconds from the start of navigation.
async function load(url, line, seconds, work = async () => {}) {
  const profile = mkdtempSync(join(tmpdir(), 'dentist-measure-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM, headless: true, args,
    viewport: { width: 1280, height: 720 }, hasTouch: true,
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const seen = new Promise((resolve, reject) => {
      setTimeout(() => reject(new Error(`no "${line}" in ${seconds} s at ${url}`)), seconds * 1000);
      page.on('console', (m) => m.text().includes(line) && resolve(m.text()));
    });
    const start = performance.now();
    await page.goto(url);
    const text = await seen;
    const took = (performance.now() - start) / 1000;
    return { took, text, extra: await work(page) };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
async function firstFrames(url, line) {
  const times = [];
  for (let i = 0; i < 5; i++) times.push((await load(url, line, 120)).took);
  return median(times);
}

const menu = await firstFrames(`${game}?seed=1`, 'Scene loaded: CharacterSelection');
const bare = await firstFrames(empty, 'empty page: first frame');
console.log(`time to the first menu frame: ${menu.toFixed(2)} s; empty SDL page: ${bare.toFixed(2)} s`);

const memory = (page) => page.evaluate(() => ({
  wasm: HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0,
}));
const played = await load(`${game}?seed=1&autoplay=1&frametimes=1`, 'dentist: frame times', 600, memory);
console.log(played.text);
const mb = (bytes) => (bytes / (1 << 20)).toFixed(1);
console.log(`peak memory: wasm heap ${mb(played.extra.wasm)} MB (it only grows), JS heap ` +
  `${mb(played.extra.js)} MB`);

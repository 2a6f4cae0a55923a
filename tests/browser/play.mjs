// Plays the browser game as a phone would, in Chromium: signs up, reaches the village, walks and attacks by touch,
// and chats with the native player who waits there.
// usage: node play.mjs PAGE_ADDRESS SCREENSHOT_FOLDER NAME WORDS_TO_SAY WORDS_TO_HEAR
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { chromium } from "playwright-core";

const [address, shots, name, toSay, toHear] = process.argv.slice(2);
const phone = { width: 844, height: 390 };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

const step = text => console.log(`step: ${text}`);

async function main() {
  const flags = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: flags,
                                          chromiumSandbox: false });
  const context = await browser.newContext({ viewport: phone, screen: phone, isMobile: true, hasTouch: true,
                                             deviceScaleFactor: 1 });
  const page = await context.newPage();
  page.on("console", message => { if (/error|warning/.test(message.text())) console.log(`page: ${message.text()}`); });
  page.on("requestfailed", request => console.log(`request failed: ${request.method()} ${request.url()} ${request.failure()?.errorText}`));
  page.on("pageerror", error => console.log(`page error: ${error.message}`));
  const touch = await context.newCDPSession(page);
  const shoot = async what => page.screenshot({ path: join(shots, `web_${what}.png`) });

  // Where a shown control is, by name, "Parent/child" path or text; null while none is shown.
  const locate = async wanted => page.evaluate(wanted => {
    if (!window.Module || !Module.calledRun) return null;
    const text = Module.allocateUTF8(wanted);
    const answer = Module._vh_page_locate(text);
    Module._free(text);
    const where = UTF8ToString(answer);
    Module._free(answer);
    if (!where) return null;
    const [x, y] = where.split(",").map(Number);
    return { x, y };
  }, wanted);
  const waitFor = async (wanted, seconds = 60) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const where = await locate(wanted);
      if (where) return where;
      if (Date.now() > end) {
        await shoot("failed");
        throw new Error(`"${wanted}" was not shown within ${seconds} s`);
      }
      await page.waitForTimeout(250);
    }
  };
  const fingers = async (type, x, y) =>
    touch.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
  const tap = async wanted => {
    const where = await waitFor(wanted);
    await page.waitForTimeout(300);
    const { x, y } = (await locate(wanted)) || where;
    await fingers("touchStart", x, y);
    await page.waitForTimeout(80);
    await fingers("touchEnd", x, y);
    await page.waitForTimeout(300);
  };
  const typeInto = async (wanted, text) => {
    await tap(wanted);
    const field = await page.evaluate(() => document.activeElement && document.activeElement.id);
    if (field !== "typing") throw new Error(`tapping "${wanted}" left the phone's keyboard shut (focus: ${field})`);
    await page.keyboard.type(text, { delay: 20 });
  };
  const hold = async (wanted, dx, dy, seconds) => {
    const { x, y } = await waitFor(wanted);
    await fingers("touchStart", x, y);
    for (let i = 1; i <= 5; ++i) {
      await fingers("touchMove", x + dx * i / 5, y + dy * i / 5);
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(seconds * 1000);
    await fingers("touchEnd", x + dx, y + dy);
  };

  step("opening the page");
  await page.goto(address);
  await waitFor("create account", 240);
  await shoot("main_menu");

  step("creating an account");
  await tap("create account");
  await waitFor("class/right");
  await typeInto("username", name);
  await typeInto("password", "open sesame");
  await typeInto("email", `${name.toLowerCase()}@example.org`);
  await shoot("character_creation");
  await tap("create account");
  for (let scene = 0; scene < 2; ++scene) {
    await tap("Continue");
  }

  step("reaching the village");
  await waitFor("move stick/stick", 120);
  await page.waitForTimeout(1500);
  await shoot("village");

  step("checking what the page keeps");
  const kept = await page.evaluate(() => Object.keys(localStorage).map(key => key + "=" + localStorage.getItem(key)));
  if (!kept.some(entry => entry.startsWith("vorunhale/preferences.json=") && entry.includes(name))) {
    throw new Error(`the preferences are not in local storage: ${kept.join("; ")}`);
  }
  if (kept.some(entry => entry.includes("open sesame"))) throw new Error("the page keeps the password");

  step("walking and attacking by touch");
  await hold("move stick/stick", 60, 0, 1.5);
  await hold("move stick/stick", -60, 0, 0.6);
  for (let swing = 0; swing < 3; ++swing) await tap("attack");
  await shoot("walked");

  step("chatting");
  await typeInto("chat line", toSay);
  await page.keyboard.press("Enter");
  console.log("said");
  await waitFor(`~${toHear}`, 120);
  await page.waitForTimeout(500);
  await shoot("chat");
  console.log("heard");
  await browser.close();
}

main().catch(error => {
  console.log(`failed: ${error.stack || error}`);
  process.exit(1);
});

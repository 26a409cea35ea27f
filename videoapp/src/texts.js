// The texts of the app come from the client, translated to its language;
// a key without a text shows the key itself. Texts are shown as plain text.
import { createI18n } from 'vue-i18n';

export const i18n = createI18n({
  legacy: false,
  locale: 'en',
  messages: { en: {} },
  missingWarn: false,
  fallbackWarn: false,
});

export async function loadTexts() {
  try {
    const response = await fetch('translations', { cache: 'no-store' });
    if (!response.ok)
      return;
    const texts = await response.json();
    if (!texts || typeof texts !== 'object' || Array.isArray(texts))
      return;
    const plain = {};
    for (const [key, value] of Object.entries(texts)) {
      if (typeof value === 'string')
        plain[key] = value;
    }
    i18n.global.setLocaleMessage('en', plain);
  } catch {
    // Without texts every key shows itself.
  }
}

// The raw text of a key: never compiled as a message format, so braces and
// other markup characters in a translation show as they are.
export function text(key) {
  const messages = i18n.global.getLocaleMessage('en');
  const value = messages ? messages[key] : undefined;
  return typeof value === 'string' ? value : key;
}

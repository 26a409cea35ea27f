import { createApp } from 'vue';
import { createPinia } from 'pinia';
import PrimeVue from 'primevue/config';
import ToastService from 'primevue/toastservice';
import Aura from '@primeuix/themes/aura';
import 'material-icons/iconfont/filled.css';
import './style.css';

import App from './App.vue';
import { BridgeClient } from './bridge/client.js';
import { setupLogger } from './bridge/logger.js';
import { debug, socketUrl } from './config.js';
import { app as context } from './context.js';
import { BackgroundEffect } from './effects/backgroundEffect.js';
import { CallControl } from './media/callControl.js';
import { useMediaStore } from './store/mediaStore.js';
import { i18n, loadTexts, text } from './texts.js';

async function start() {
  const app = createApp(App);
  const pinia = createPinia();
  app.use(PrimeVue, {
    theme: { preset: Aura, options: { prefix: 'p', darkModeSelector: 'system', cssLayer: false } },
  });
  app.use(ToastService);
  app.use(pinia);
  app.use(i18n);

  const store = useMediaStore(pinia);
  const client = new BridgeClient(socketUrl(), store);
  setupLogger(client, debug);
  const background = new BackgroundEffect(store);
  // The app shows the desktop layout only, whatever the page's "isMobile" says.
  const calls = new CallControl({ store, client, background, isMobile: false });
  Object.assign(context, { store, client, calls, background });
  app.provide('client', client);
  app.provide('debug', debug);
  app.provide('calls', calls);

  await loadTexts();
  document.title = text('vesmorVideoConference');
  app.mount('#app');
}

start();

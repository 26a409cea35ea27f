// The app's single instances, set up once at start.
export const app = {
  store: null,
  client: null,
  calls: null,
  background: null,
};

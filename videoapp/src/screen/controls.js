// Visibility of the controls layer: shown on mouse movement and hidden a
// while after the last one, kept while the pointer is over the toolbar,
// and always shown while something asks for them (see "pinned").
import { computed, onBeforeUnmount, ref } from 'vue';

export const HIDE_AFTER_MS = 1500;

export function useControlsVisibility(pinned) {
  const moving = ref(false);
  const overToolbar = ref(false);
  let timer = null;
  // The movement that carries the pointer off the toolbar arrives after the
  // leave event; it must not show the controls again straight away.
  let leftAt = null;
  const clear = () => {
    clearTimeout(timer);
    timer = null;
  };
  function onMouseMove(event) {
    if (overToolbar.value || (event && leftAt !== null && event.timeStamp === leftAt))
      return;
    moving.value = true;
    clear();
    timer = setTimeout(() => { moving.value = false; }, HIDE_AFTER_MS);
  }
  function onToolbarEnter() {
    clear();
    overToolbar.value = true;
    moving.value = true;
  }
  function onToolbarLeave(event) {
    clear();
    leftAt = event ? event.timeStamp : null;
    overToolbar.value = false;
    moving.value = false;
  }
  onBeforeUnmount(clear);
  const shown = computed(() => pinned.value || overToolbar.value || moving.value);
  return { shown, onMouseMove, onToolbarEnter, onToolbarLeave };
}

// A participant's talking state as a flag that each talking event sets to
// its value and that falls back to false a fixed time after the event.
import { onBeforeUnmount, ref, watch } from 'vue';

export function useTalking(participant, holdMs) {
  const talking = ref(false);
  let subscription = null;
  let timer = null;
  const stop = () => {
    if (subscription)
      subscription.unsubscribe();
    subscription = null;
    clearTimeout(timer);
    timer = null;
  };
  watch(participant, (current) => {
    stop();
    talking.value = false;
    if (!current)
      return;
    let first = true;
    subscription = current.isTalking.subscribe((value) => {
      // The subject's current value is no event.
      if (first) {
        first = false;
        return;
      }
      talking.value = !!value;
      clearTimeout(timer);
      timer = setTimeout(() => { talking.value = false; }, holdMs);
    });
  }, { immediate: true });
  onBeforeUnmount(stop);
  return talking;
}

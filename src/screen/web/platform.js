// A learning platform (SCORM 1.2): the page looks for the platform's API
// object in the windows around it (the frames it sits in, then the window
// that opened it) and, if there is one, reports each set's result and commits
// it. Outside a platform none is found and nothing is sent.
const platform = {
  api: null,
  find(start) {
    let win = start;
    for (let depth = 0; win && depth < 10; depth++) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
      } catch (e) {
        return null;  // a window of another site: no platform of ours
      }
      if (!win.parent || win.parent === win) break;
      win = win.parent;
    }
    return null;
  },
  start() {
    let api = platform.find(window);
    if (!api) {
      try {
        api = window.opener ? platform.find(window.opener) : null;
      } catch (e) {
        api = null;
      }
    }
    if (!api || String(api.LMSInitialize('')) !== 'true') return;
    platform.api = api;
    if (api.LMSGetValue('cmi.core.lesson_status') === 'not attempted') {
      api.LMSSetValue('cmi.core.lesson_status', 'incomplete');
      api.LMSCommit('');
    }
    addEventListener('pagehide', platform.finish);
  },
  // A practice set: its score of its highest marks, passed at one half.
  // A quiz set has no marks (the answers are on paper): it is completed.
  report(quiz, marks, highest, passed) {
    const api = platform.api;
    if (!api) return;
    if (quiz) {
      api.LMSSetValue('cmi.core.lesson_status', 'completed');
    } else {
      api.LMSSetValue('cmi.core.score.min', '0');
      api.LMSSetValue('cmi.core.score.max', String(highest));
      api.LMSSetValue('cmi.core.score.raw', String(marks));
      api.LMSSetValue('cmi.core.lesson_status', passed ? 'passed' : 'failed');
    }
    api.LMSCommit('');
  },
  finish() {
    if (!platform.api) return;
    platform.api.LMSFinish('');
    platform.api = null;
  },
};

// A learning platform (SCORM 1.2): the page looks for the platform's run-time
// (the API object of the frames it sits in, then of the window that opened
// it) and, if there is one, records the drill there: each practice question
// as an interaction, the best practice set of the attempt as the score and
// the status, and the time the session took. Outside a platform none is
// found and nothing is sent.
//
// Every call to the run-time may fail: a function missing, one that throws, an
// answer "false". What it was to record is then not recorded, the page says so
// once in its notice area, and the drill goes on.

// SCORM 1.2's limits on what the page writes.
const scormLimits = {
  scoreMax: 100,          // cmi.core.score: 0 to 100, the set's percentage
  feedbackLength: 255,    // CMIFeedback: an answer, a pattern
  identifierLength: 255,  // CMIIdentifier: printable ASCII without blanks
  timespanHours: 9999,    // CMITimespan: HHHH:MM:SS.SS
};

const kNotRecorded = "The learning platform is not recording the drill's results; the drill goes on.";

// The lesson statuses in the order they rise: the page never lowers one. A
// practice set's verdict stands above a quiz set's "completed".
const kStatusRank = { incomplete: 1, browsed: 1, completed: 2, failed: 3, passed: 4 };
function statusRank(status) {
  return kStatusRank[status] || 0;
}

function twoDigits(number) {
  return String(number).padStart(2, '0');
}

// Milliseconds as a CMITimespan, HHHH:MM:SS.SS (at most 9999 hours).
function scormTimespan(ms) {
  const most = (scormLimits.timespanHours + 1) * 360000 - 1;
  const hundredths = Math.min(Math.max(Math.round(ms / 10), 0), most);
  const hours = String(Math.floor(hundredths / 360000)).padStart(4, '0');
  const minutes = twoDigits(Math.floor(hundredths / 6000) % 60);
  const seconds = twoDigits(Math.floor(hundredths / 100) % 60);
  return `${hours}:${minutes}:${seconds}.${twoDigits(hundredths % 100)}`;
}

// A moment's time of day as a CMITime, HH:MM:SS.
function scormTime(date) {
  return `${twoDigits(date.getHours())}:${twoDigits(date.getMinutes())}:${twoDigits(date.getSeconds())}`;
}

// A percentage in tenths as a CMIDecimal: 700 is "70", 667 is "66.7".
function scormPercent(tenths) {
  return tenths % 10 ? `${Math.floor(tenths / 10)}.${tenths % 10}` : String(tenths / 10);
}

// A text as a CMIIdentifier: a blank and every character beyond printable
// ASCII become "_", and it is cut to 255.
function scormIdentifier(text) {
  return text.replace(/[^\x21-\x7e]/g, '_').slice(0, scormLimits.identifierLength);
}

function scormFeedback(text) {
  return text.slice(0, scormLimits.feedbackLength);
}

// What the page keeps in cmi.suspend_data from visit to visit of an attempt:
// the best practice set's percentage in tenths (null before the first) and
// the number of practice sets that have recorded a question. Anything else
// found there counts as nothing kept.
function readProgress(text) {
  try {
    const kept = JSON.parse(text);
    const best = Math.round(Number(kept.best) * 10);
    return {
      bestTenths: kept.best !== null && best >= 0 && best <= 10 * scormLimits.scoreMax ? best : null,
      sets: Number.isInteger(kept.sets) && kept.sets > 0 ? kept.sets : 0,
    };
  } catch (e) {
    return { bestTenths: null, sets: 0 };
  }
}
function progressText(progress) {
  const best = progress.bestTenths === null ? null : Number(scormPercent(progress.bestTenths));
  return JSON.stringify({ best, sets: progress.sets });
}

// One question's interaction record: the elements after cmi.interactions.n.
// and their values. `question` is the page's record of it (page.reportQuestion).
function interactionElements(set, question, now) {
  const answers = question.answers[1] ? question.answers : question.answers.slice(0, 1);
  return [
    ['id', scormIdentifier(`set${set}-q${question.number}-${question.question}`)],
    ['type', 'fill-in'],
    ['time', scormTime(now)],
    ['student_response', scormFeedback(answers.join(', '))],
    ['correct_responses.0.pattern', scormFeedback(question.expected)],
    ['result', question.right ? 'correct' : 'wrong'],
  ];
}

const platform = {
  api: null,
  tell: () => {},       // the page's notice
  told: false,          // the notice of a failed call has been given
  startedAt: 0,
  status: '',           // the lesson status the platform holds, as far as known
  progress: { bestTenths: null, sets: 0 },
  setRecorded: false,   // the running set has recorded a question
  nextInteraction: 0,   // the index after the last interaction written

  // The run-time of the windows around `start`, if there is one.
  find(start) {
    let win = start;
    for (let depth = 0; win && depth < 10; depth++) {
      try {
        const api = win.API;
        if (api && ['LMSInitialize', 'LMSGetValue', 'LMSSetValue'].some((name) => typeof api[name] === 'function')) {
          return api;
        }
      } catch (e) {
        return null;  // a window of another site: no platform of ours
      }
      if (!win.parent || win.parent === win) break;
      win = win.parent;
    }
    return null;
  },

  // Calls the run-time's function `name`: its answer as text, or null when
  // the call failed (then the notice, once).
  call(name, ...args) {
    try {
      const method = platform.api[name];
      if (typeof method !== 'function') throw new Error('the run-time has no ' + name);
      const answer = method.apply(platform.api, args);
      if (String(answer) === 'false') throw new Error(name + ' answered false');
      return answer === undefined || answer === null ? '' : String(answer);
    } catch (e) {
      console.warn(`iondril: ${name}(${args.join(', ')}) failed: ${e && e.message ? e.message : e}`);
      if (!platform.told) {
        platform.told = true;
        platform.tell(kNotRecorded);
      }
      return null;
    }
  },
  set(element, value) {
    return platform.call('LMSSetValue', element, value) !== null;
  },
  commit() {
    platform.call('LMSCommit', '');
  },
  // Sets the lesson status when it is above the one the platform holds.
  raise(status) {
    if (statusRank(status) <= statusRank(platform.status)) return;
    if (platform.set('cmi.core.lesson_status', status)) platform.status = status;
  },
  saveProgress() {
    platform.set('cmi.suspend_data', progressText(platform.progress));
  },

  // Starts a session with the platform around `win`, if any; `tell` shows a notice.
  start(win, tell) {
    platform.tell = tell;
    let api = platform.find(win);
    if (!api) {
      try {
        api = win.opener ? platform.find(win.opener) : null;
      } catch (e) {
        api = null;
      }
    }
    if (!api) return;
    platform.api = api;
    if (platform.call('LMSInitialize', '') === null) {
      platform.api = null;
      return;
    }
    platform.startedAt = Date.now();
    const status = platform.call('LMSGetValue', 'cmi.core.lesson_status');
    platform.status = status || '';
    platform.progress = readProgress(platform.call('LMSGetValue', 'cmi.suspend_data'));
    if (status === 'not attempted' || status === '') {
      platform.raise('incomplete');
      platform.commit();
    }
    win.addEventListener('pagehide', platform.finish);
  },

  // A set has begun.
  setBegun() {
    platform.setRecorded = false;
  },

  // A practice question at its end (page.reportQuestion), as the next interaction.
  recordQuestion(question) {
    if (!platform.api) return;
    if (!platform.setRecorded) {
      platform.setRecorded = true;
      platform.progress.sets++;
      platform.saveProgress();
    }
    const count = platform.call('LMSGetValue', 'cmi.interactions._count');
    const n = count && /^\d+$/.test(count) ? Number(count) : platform.nextInteraction;
    for (const [element, value] of interactionElements(platform.progress.sets, question, new Date())) {
      platform.set(`cmi.interactions.${n}.${element}`, value);
    }
    platform.nextInteraction = n + 1;
    platform.commit();
  },

  // A set at its end. A practice set better than the attempt's best so far
  // becomes its score (the percentage of 100) and its status, passed at one
  // half; a worse or equal one changes neither. A quiz set has no marks (the
  // answers are on paper): it marks the activity completed unless it stands
  // higher already.
  recordSet(quiz, percentTenths, passed) {
    if (!platform.api) return;
    if (quiz) {
      platform.raise('completed');
    } else if (platform.progress.bestTenths === null || percentTenths > platform.progress.bestTenths) {
      platform.progress.bestTenths = percentTenths;
      platform.set('cmi.core.score.min', '0');
      platform.set('cmi.core.score.max', String(scormLimits.scoreMax));
      platform.set('cmi.core.score.raw', scormPercent(percentTenths));
      platform.raise(passed ? 'passed' : 'failed');
      platform.saveProgress();
    }
    platform.commit();
  },

  // The session's end: the time it took, and the run-time told.
  finish() {
    if (!platform.api) return;
    platform.set('cmi.core.session_time', scormTimespan(Date.now() - platform.startedAt));
    platform.call('LMSFinish', '');
    platform.api = null;
  },
};

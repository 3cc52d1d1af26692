"""The sound effects. Each is a mix of voices, and a voice is a chain of sox effects."""

from pipeline.outputs import synthesised


def struck(pitch, length, at=0.0, volume=1.0, wave="sine"):
    """A note that starts at once and dies away."""
    return (f"synth {length} {wave} {pitch} fade t 0.002 fade l 0 {length} {length - 0.003:.3f} "
            f"vol {volume} pad {at:.3f}")


def bell(pitch, length, at=0.0):
    return [struck(pitch, length, at), struck(pitch * 2, length / 2, at, 0.3), struck(pitch * 3, length / 4, at, 0.1)]


def tune(pitches, step, length):
    return [voice for index, pitch in enumerate(pitches) for voice in bell(pitch, length, index * step)]


def brush(band, length, rise, at=0.0, volume=1.0):
    """Filtered noise: paper on felt, or air."""
    return (f"synth {length} pinknoise bandpass {band} 0.8q fade h {rise} {length} {length - rise:.3f} "
            f"vol {volume} pad {at:.3f}")


def clink(pitch, at):
    return [struck(pitch, 0.12, at, 0.6), struck(round(pitch * 1.47), 0.08, at, 0.4), brush(5000, 0.015, 0.001, at)]


C4, E_FLAT4, F4, G4, C5, E5, G5, C6 = 262, 311, 349, 392, 523, 659, 784, 1047
CHIP_CLINKS = [(2600, 0), (3100, 0.07), (2400, 0.16), (2900, 0.22), (3300, 0.33), (2700, 0.39)]

# name: (peak in decibels, voices)
SOUNDS = {
    "button_click.mp3": (-14, [struck("900:500", 0.09), brush(3000, 0.015, 0.001)]),
    "card_coming.mp3": (-14, [brush(3200 + 300 * card, 0.09, 0.05, 0.11 * card) for card in range(4)]),
    "card_move.mp3": (-12, [brush(2400, 0.1, 0.07), struck("190:110", 0.14, 0.07, 0.25)]),
    "pot_chips_move.mp3": (-15, [voice for pitch, at in CHIP_CLINKS for voice in clink(pitch, at)]),
    "Swoosh.mp3": (-15, [brush(700, 0.35, 0.2), brush(1800, 0.35, 0.15, 0.12, 0.7)]),
    # It loops, so the silence at the end sets the pace: one tick-tock a second.
    "timer.mp3": (-20, [struck(1250, 0.08), struck(940, 0.08, 0.5) + " 0.42"]),
    "Tick.wav": (-20, [struck(1500, 0.07)]),
    "turn_sound.mp3": (-12, tune([G5, C6], 0.12, 0.9)),
    "WinGameSound.wav": (-10, tune([C5, E5, G5, C6], 0.12, 1.0) + bell(G5, 1.6, 0.55) + bell(C6, 1.8, 0.55)),
    "LoseGameSound.wav": (-12, tune([G4, F4, E_FLAT4, C4], 0.22, 1.3)),
    "JX_SD_UI_ButtonTap_v3.mp3": (-15, [struck("620:760", 0.11)]),
    "JX_SD_Switch_Tap_v3.mp3": (-16, [struck(1400, 0.04, wave="triangle"), struck(1000, 0.06, 0.05, wave="triangle")]),
    "JX_SD_Panel_Tap-Open_v3.mp3": (-16, [struck("380:900", 0.25), brush(1500, 0.16, 0.08, volume=0.6)]),
    "JX_SD_Panel_Tap-Close_v3.mp3": (-16, [struck("760:300", 0.25), brush(1100, 0.16, 0.04, volume=0.6)]),
    "JX_SD_Cloud_Transition_Start_v3.mp3": (-16, [brush(500, 0.9, 0.4), brush(1300, 0.8, 0.45, 0.15, 0.6)]),
}


def outputs():
    return [synthesised(f"sounds/{name}", voices, peak) for name, (peak, voices) in SOUNDS.items()]

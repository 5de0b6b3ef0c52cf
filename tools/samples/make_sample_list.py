#!/usr/bin/env python3
"""Writes the JSON of the sample KR 411 ST list; kavrelix-cli build turns it into
data/samples/KR411ST-sample.cch:

    tools/samples/make_sample_list.py > sample.json
    kavrelix-cli build sample.json data/samples/KR411ST-sample.cch
"""
import json
import random

rng = random.Random(411)

# The terrestrial entry first, then five satellites: name, position, west.
satellites = [("DVB-T", "", 0), ("Astra 19.2E", "019.2", 0), ("Hot Bird", "013.0", 0),
              ("Eutelsat 16", "016.0", 0), ("Thor 0.8W", "000.8", 1), ("Astra 23.5E", "023.5", 0)]

words = ["Nova", "Polar", "Vista", "Orbit", "Delta", "Aurora", "Sigma", "Kappa", "Mega", "Luna",
         "Sol", "Terra", "Echo", "Vega", "Zeta", "Atlas", "Nord", "Prima", "Bravo", "Wisła"]
genres = ["News", "Sport", "Film", "Kids", "Music", "Info", "Doc", "Plus", "HD", "Travel"]

sat_records = []
for i, (name, position, west) in enumerate(satellites):
    terrestrial = i == 0
    sat_records.append({
        "Name": name, "Position": position, "West": west,
        "LNB1": 0 if terrestrial else 9750, "LNB2": 0 if terrestrial else 10600,
        "LNBType": 0 if terrestrial else 1, "kHz22Tone": 0 if terrestrial else 2,
        "DiSEqC": 0 if terrestrial else min(i, 4), "C_Ku_Band": 0, "Volt_0_12": 0})

transponders = [{"SatelliteIndex": 0, "FEC": 0, "Freq": 514, "Polarity": 0, "SR": 2}]
for s in range(1, len(satellites)):
    for _ in range(8):
        transponders.append({
            "SatelliteIndex": s, "FEC": rng.choice([0, 1, 2, 3, 5, 7]),
            "Freq": rng.randrange(10700, 12750), "Polarity": rng.randrange(2),
            "SR": rng.choice([22000, 27500, 29900, 30000])})


def channel(name, transponder, tv):
    scrambled = int(rng.random() < 0.3)
    silent = rng.random() < 0.03
    return {
        "Nazwa": name[:12], "TransponderIndex": transponder,
        "VPID": 0 if silent or not tv else rng.randrange(100, 8000),
        "APID": 0 if silent else rng.randrange(100, 8000),
        "PRC": rng.randrange(100, 8000), "TXT": 0 if rng.random() < 0.5 else rng.randrange(100, 8000),
        "ChID": 0 if silent else rng.randrange(1, 30000),
        "FAV": int(rng.random() < 0.15), "Locked": int(rng.random() < 0.05),
        "Scrambled": scrambled, "News": int(rng.random() < 0.1), "Science": 0,
        "Sports": int(rng.random() < 0.1), "Movies": int(rng.random() < 0.1),
        "Kids": 0, "Music": int(rng.random() < 0.05), "Fashion": 0, "Mark": 0}


tv = [channel("TVP Region", 0, True), channel("Miasto TV", 0, True)]
radio = [channel("Radio Lokal", 0, False)]
for n in range(320):
    tv.append(channel(f"{rng.choice(words)} {rng.choice(genres)}", rng.randrange(1, len(transponders)), True))
for n in range(140):
    radio.append(channel(f"Radio {rng.choice(words)}", rng.randrange(1, len(transponders)), False))

print(json.dumps({"ListReceiverType": 1, "satellites": sat_records, "transponders": transponders,
                  "tv": tv, "radio": radio}, ensure_ascii=False, indent=1))

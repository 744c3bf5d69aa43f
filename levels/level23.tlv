; Made by tools/make_levels.py from tools/level_maps/level23.map: change the map, not this file.
[LevelInfo]
Name=Deep Forest
Difficulty=Very Hard
SmallTanks=3
LargeTanks=6
BautaTanks=5
FastTanks=6
SmartTanks=4

[Wall0]
WallType=2
Top=40
Left=40

[Wall1]
WallType=2
Top=40
Left=80

[Wall2]
WallType=2
Top=40
Left=120

[Wall3]
WallType=2
Top=40
Left=160

[Wall4]
WallType=2
Top=40
Left=200

[Wall5]
WallType=2
Top=40
Left=320

[Wall6]
WallType=2
Top=40
Left=360

[Wall7]
WallType=2
Top=40
Left=400

[Wall8]
WallType=2
Top=40
Left=440

[Wall9]
WallType=2
Top=40
Left=480

[Wall10]
WallType=2
Top=40
Left=520

[Wall11]
WallType=2
Top=80
Left=40

[Wall12]
WallType=2
Top=80
Left=80

[Wall13]
WallType=2
Top=80
Left=120

[Wall14]
WallType=2
Top=80
Left=160

[Wall15]
WallType=2
Top=80
Left=200

[Wall16]
WallType=2
Top=80
Left=320

[Wall17]
WallType=2
Top=80
Left=360

[Wall18]
WallType=2
Top=80
Left=400

[Wall19]
WallType=2
Top=80
Left=440

[Wall20]
WallType=2
Top=80
Left=480

[Wall21]
WallType=2
Top=80
Left=520

[Wall22]
WallType=2
Top=120
Left=40

[Wall23]
WallType=2
Top=120
Left=80

[Wall24]
WallType=1
Top=120
Left=160

[Wall25]
WallType=1
Top=120
Left=320

[Wall26]
WallType=2
Top=120
Left=480

[Wall27]
WallType=2
Top=120
Left=520

[Wall28]
WallType=2
Top=160
Left=0

[Wall29]
WallType=2
Top=160
Left=40

[Wall30]
WallType=2
Top=160
Left=80

[Wall31]
WallType=2
Top=160
Left=120

[Wall32]
WallType=4
Top=160
Left=200

[Wall33]
WallType=4
Top=160
Left=220

[Wall34]
WallType=4
Top=160
Left=240

[Wall35]
WallType=4
Top=160
Left=260

[Wall36]
WallType=4
Top=160
Left=360

[Wall37]
WallType=4
Top=160
Left=380

[Wall38]
WallType=4
Top=160
Left=400

[Wall39]
WallType=4
Top=160
Left=420

[Wall40]
WallType=2
Top=160
Left=480

[Wall41]
WallType=2
Top=160
Left=520

[Wall42]
WallType=2
Top=160
Left=560

[Wall43]
WallType=2
Top=160
Left=600

[Wall44]
WallType=2
Top=200
Left=0

[Wall45]
WallType=2
Top=200
Left=40

[Wall46]
WallType=2
Top=200
Left=80

[Wall47]
WallType=2
Top=200
Left=120

[Wall48]
WallType=2
Top=200
Left=200

[Wall49]
WallType=2
Top=200
Left=240

[Wall50]
WallType=2
Top=200
Left=280

[Wall51]
WallType=2
Top=200
Left=320

[Wall52]
WallType=2
Top=200
Left=360

[Wall53]
WallType=2
Top=200
Left=400

[Wall54]
WallType=2
Top=200
Left=480

[Wall55]
WallType=2
Top=200
Left=520

[Wall56]
WallType=2
Top=200
Left=560

[Wall57]
WallType=2
Top=200
Left=600

[Wall58]
WallType=2
Top=240
Left=80

[Wall59]
WallType=2
Top=240
Left=120

[Wall60]
WallType=2
Top=240
Left=200

[Wall61]
WallType=2
Top=240
Left=240

[Wall62]
WallType=2
Top=240
Left=280

[Wall63]
WallType=2
Top=240
Left=320

[Wall64]
WallType=2
Top=240
Left=360

[Wall65]
WallType=2
Top=240
Left=400

[Wall66]
WallType=2
Top=240
Left=480

[Wall67]
WallType=2
Top=240
Left=520

[Wall68]
WallType=3
Top=280
Left=80

[Wall69]
WallType=3
Top=280
Left=120

[Wall70]
WallType=3
Top=280
Left=440

[Wall71]
WallType=3
Top=280
Left=480

[Wall72]
WallType=2
Top=320
Left=0

[Wall73]
WallType=2
Top=320
Left=40

[Wall74]
WallType=4
Top=320
Left=160

[Wall75]
WallType=4
Top=320
Left=180

[Wall76]
WallType=4
Top=320
Left=200

[Wall77]
WallType=4
Top=320
Left=220

[Wall78]
WallType=4
Top=320
Left=320

[Wall79]
WallType=4
Top=320
Left=340

[Wall80]
WallType=4
Top=320
Left=360

[Wall81]
WallType=4
Top=320
Left=380

[Wall82]
WallType=2
Top=320
Left=480

[Wall83]
WallType=2
Top=320
Left=520

[Wall84]
WallType=4
Top=380
Left=240

[Wall85]
WallType=4
Top=380
Left=260

[Wall86]
WallType=4
Top=380
Left=280

[Wall87]
WallType=4
Top=380
Left=300

[Wall88]
WallType=4
Top=380
Left=320

[Wall89]
WallType=4
Top=380
Left=340

[Wall90]
WallType=4
Top=380
Left=360

[Wall91]
WallType=4
Top=380
Left=380

[Wall92]
WallType=1
Top=400
Left=240

[Wall93]
WallType=4
Top=400
Left=280

[Wall94]
WallType=4
Top=400
Left=300

[Wall95]
WallType=4
Top=400
Left=320

[Wall96]
WallType=4
Top=400
Left=340

[Wall97]
WallType=1
Top=400
Left=360

[Wall98]
WallType=1
Top=440
Left=240

[Wall99]
WallType=1
Top=440
Left=360

; Made by tools/make_levels.py from tools/level_maps/level9.map: change the map, not this file.
[LevelInfo]
Name=Twin Lakes
Difficulty=Normal
SmallTanks=5
LargeTanks=4
BautaTanks=2
FastTanks=3
SmartTanks=0

[Wall0]
WallType=6
Top=80
Left=80

[Wall1]
WallType=6
Top=80
Left=120

[Wall2]
WallType=6
Top=80
Left=160

[Wall3]
WallType=6
Top=80
Left=200

[Wall4]
WallType=6
Top=80
Left=400

[Wall5]
WallType=6
Top=80
Left=440

[Wall6]
WallType=6
Top=80
Left=480

[Wall7]
WallType=6
Top=80
Left=520

[Wall8]
WallType=6
Top=120
Left=80

[Wall9]
WallType=3
Top=120
Left=120

[Wall10]
WallType=3
Top=120
Left=160

[Wall11]
WallType=6
Top=120
Left=200

[Wall12]
WallType=6
Top=120
Left=400

[Wall13]
WallType=3
Top=120
Left=440

[Wall14]
WallType=3
Top=120
Left=480

[Wall15]
WallType=6
Top=120
Left=520

[Wall16]
WallType=6
Top=160
Left=80

[Wall17]
WallType=3
Top=160
Left=120

[Wall18]
WallType=3
Top=160
Left=160

[Wall19]
WallType=6
Top=160
Left=200

[Wall20]
WallType=6
Top=160
Left=400

[Wall21]
WallType=3
Top=160
Left=440

[Wall22]
WallType=3
Top=160
Left=480

[Wall23]
WallType=6
Top=160
Left=520

[Wall24]
WallType=6
Top=200
Left=80

[Wall25]
WallType=6
Top=200
Left=120

[Wall26]
WallType=6
Top=200
Left=160

[Wall27]
WallType=6
Top=200
Left=200

[Wall28]
WallType=6
Top=200
Left=400

[Wall29]
WallType=6
Top=200
Left=440

[Wall30]
WallType=6
Top=200
Left=480

[Wall31]
WallType=6
Top=200
Left=520

[Wall32]
WallType=4
Top=240
Left=200

[Wall33]
WallType=4
Top=240
Left=220

[Wall34]
WallType=4
Top=240
Left=280

[Wall35]
WallType=4
Top=240
Left=300

[Wall36]
WallType=4
Top=240
Left=320

[Wall37]
WallType=4
Top=240
Left=340

[Wall38]
WallType=4
Top=240
Left=400

[Wall39]
WallType=4
Top=240
Left=420

[Wall40]
WallType=2
Top=280
Left=40

[Wall41]
WallType=1
Top=280
Left=280

[Wall42]
WallType=1
Top=280
Left=320

[Wall43]
WallType=2
Top=280
Left=560

[Wall44]
WallType=4
Top=340
Left=120

[Wall45]
WallType=4
Top=340
Left=140

[Wall46]
WallType=4
Top=340
Left=160

[Wall47]
WallType=4
Top=340
Left=180

[Wall48]
WallType=4
Top=340
Left=200

[Wall49]
WallType=4
Top=340
Left=220

[Wall50]
WallType=4
Top=340
Left=400

[Wall51]
WallType=4
Top=340
Left=420

[Wall52]
WallType=4
Top=340
Left=440

[Wall53]
WallType=4
Top=340
Left=460

[Wall54]
WallType=4
Top=340
Left=480

[Wall55]
WallType=4
Top=340
Left=500

[Wall56]
WallType=4
Top=400
Left=260

[Wall57]
WallType=4
Top=400
Left=280

[Wall58]
WallType=4
Top=400
Left=300

[Wall59]
WallType=4
Top=400
Left=320

[Wall60]
WallType=4
Top=400
Left=340

[Wall61]
WallType=4
Top=400
Left=360

[Wall62]
WallType=4
Top=420
Left=260

[Wall63]
WallType=4
Top=420
Left=360

[Wall64]
WallType=4
Top=440
Left=260

[Wall65]
WallType=4
Top=440
Left=360

[Wall66]
WallType=4
Top=460
Left=260

[Wall67]
WallType=4
Top=460
Left=360

; Made by tools/make_levels.py from tools/level_maps/level19.map: change the map, not this file.
[LevelInfo]
Name=Canyon
Difficulty=Hard
SmallTanks=3
LargeTanks=5
BautaTanks=4
FastTanks=6
SmartTanks=3

[Wall0]
WallType=1
Top=80
Left=0

[Wall1]
WallType=1
Top=80
Left=40

[Wall2]
WallType=1
Top=80
Left=160

[Wall3]
WallType=1
Top=80
Left=200

[Wall4]
WallType=1
Top=80
Left=240

[Wall5]
WallType=1
Top=80
Left=360

[Wall6]
WallType=1
Top=80
Left=400

[Wall7]
WallType=1
Top=80
Left=440

[Wall8]
WallType=1
Top=80
Left=560

[Wall9]
WallType=1
Top=80
Left=600

[Wall10]
WallType=1
Top=120
Left=0

[Wall11]
WallType=1
Top=120
Left=40

[Wall12]
WallType=1
Top=120
Left=160

[Wall13]
WallType=1
Top=120
Left=400

[Wall14]
WallType=1
Top=120
Left=560

[Wall15]
WallType=1
Top=120
Left=600

[Wall16]
WallType=1
Top=160
Left=0

[Wall17]
WallType=1
Top=160
Left=40

[Wall18]
WallType=1
Top=160
Left=160

[Wall19]
WallType=2
Top=160
Left=240

[Wall20]
WallType=2
Top=160
Left=280

[Wall21]
WallType=2
Top=160
Left=320

[Wall22]
WallType=1
Top=160
Left=400

[Wall23]
WallType=1
Top=160
Left=560

[Wall24]
WallType=1
Top=160
Left=600

[Wall25]
WallType=1
Top=200
Left=0

[Wall26]
WallType=1
Top=200
Left=40

[Wall27]
WallType=1
Top=200
Left=160

[Wall28]
WallType=1
Top=200
Left=400

[Wall29]
WallType=1
Top=200
Left=560

[Wall30]
WallType=1
Top=200
Left=600

[Wall31]
WallType=1
Top=240
Left=0

[Wall32]
WallType=1
Top=240
Left=40

[Wall33]
WallType=1
Top=240
Left=160

[Wall34]
WallType=1
Top=240
Left=200

[Wall35]
WallType=1
Top=240
Left=320

[Wall36]
WallType=1
Top=240
Left=360

[Wall37]
WallType=1
Top=240
Left=400

[Wall38]
WallType=1
Top=240
Left=560

[Wall39]
WallType=1
Top=240
Left=600

[Wall40]
WallType=4
Top=320
Left=40

[Wall41]
WallType=4
Top=320
Left=60

[Wall42]
WallType=4
Top=320
Left=120

[Wall43]
WallType=4
Top=320
Left=140

[Wall44]
WallType=4
Top=320
Left=200

[Wall45]
WallType=4
Top=320
Left=220

[Wall46]
WallType=4
Top=320
Left=440

[Wall47]
WallType=4
Top=320
Left=460

[Wall48]
WallType=4
Top=320
Left=520

[Wall49]
WallType=4
Top=320
Left=540

[Wall50]
WallType=4
Top=320
Left=600

[Wall51]
WallType=4
Top=320
Left=620

[Wall52]
WallType=4
Top=340
Left=40

[Wall53]
WallType=4
Top=340
Left=60

[Wall54]
WallType=4
Top=340
Left=120

[Wall55]
WallType=4
Top=340
Left=140

[Wall56]
WallType=4
Top=340
Left=200

[Wall57]
WallType=4
Top=340
Left=220

[Wall58]
WallType=4
Top=340
Left=440

[Wall59]
WallType=4
Top=340
Left=460

[Wall60]
WallType=4
Top=340
Left=520

[Wall61]
WallType=4
Top=340
Left=540

[Wall62]
WallType=4
Top=340
Left=600

[Wall63]
WallType=4
Top=340
Left=620

[Wall64]
WallType=1
Top=400
Left=240

[Wall65]
WallType=4
Top=400
Left=280

[Wall66]
WallType=4
Top=400
Left=300

[Wall67]
WallType=4
Top=400
Left=320

[Wall68]
WallType=4
Top=400
Left=340

[Wall69]
WallType=1
Top=400
Left=360

[Wall70]
WallType=4
Top=440
Left=260

[Wall71]
WallType=4
Top=440
Left=360

[Wall72]
WallType=4
Top=460
Left=260

[Wall73]
WallType=4
Top=460
Left=360

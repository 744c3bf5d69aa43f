; Made by tools/make_levels.py from tools/level_maps/level15.map: change the map, not this file.
[LevelInfo]
Name=Two Rivers
Difficulty=Tricky
SmallTanks=4
LargeTanks=5
BautaTanks=3
FastTanks=4
SmartTanks=2

[Wall0]
WallType=3
Top=80
Left=0

[Wall1]
WallType=3
Top=80
Left=40

[Wall2]
WallType=3
Top=80
Left=80

[Wall3]
WallType=5
Top=80
Left=120

[Wall4]
WallType=3
Top=80
Left=160

[Wall5]
WallType=3
Top=80
Left=200

[Wall6]
WallType=3
Top=80
Left=240

[Wall7]
WallType=3
Top=80
Left=280

[Wall8]
WallType=3
Top=80
Left=320

[Wall9]
WallType=3
Top=80
Left=360

[Wall10]
WallType=3
Top=80
Left=400

[Wall11]
WallType=3
Top=80
Left=440

[Wall12]
WallType=5
Top=80
Left=480

[Wall13]
WallType=3
Top=80
Left=520

[Wall14]
WallType=3
Top=80
Left=560

[Wall15]
WallType=3
Top=80
Left=600

[Wall16]
WallType=2
Top=120
Left=40

[Wall17]
WallType=4
Top=120
Left=160

[Wall18]
WallType=4
Top=120
Left=180

[Wall19]
WallType=4
Top=120
Left=200

[Wall20]
WallType=4
Top=120
Left=220

[Wall21]
WallType=4
Top=120
Left=400

[Wall22]
WallType=4
Top=120
Left=420

[Wall23]
WallType=4
Top=120
Left=440

[Wall24]
WallType=4
Top=120
Left=460

[Wall25]
WallType=2
Top=120
Left=560

[Wall26]
WallType=1
Top=200
Left=80

[Wall27]
WallType=1
Top=200
Left=200

[Wall28]
WallType=1
Top=200
Left=320

[Wall29]
WallType=1
Top=200
Left=440

[Wall30]
WallType=1
Top=200
Left=560

[Wall31]
WallType=3
Top=280
Left=0

[Wall32]
WallType=3
Top=280
Left=40

[Wall33]
WallType=3
Top=280
Left=80

[Wall34]
WallType=3
Top=280
Left=120

[Wall35]
WallType=3
Top=280
Left=160

[Wall36]
WallType=3
Top=280
Left=200

[Wall37]
WallType=5
Top=280
Left=240

[Wall38]
WallType=3
Top=280
Left=280

[Wall39]
WallType=3
Top=280
Left=320

[Wall40]
WallType=5
Top=280
Left=360

[Wall41]
WallType=3
Top=280
Left=400

[Wall42]
WallType=3
Top=280
Left=440

[Wall43]
WallType=3
Top=280
Left=480

[Wall44]
WallType=3
Top=280
Left=520

[Wall45]
WallType=3
Top=280
Left=560

[Wall46]
WallType=3
Top=280
Left=600

[Wall47]
WallType=4
Top=340
Left=40

[Wall48]
WallType=4
Top=340
Left=60

[Wall49]
WallType=4
Top=340
Left=80

[Wall50]
WallType=4
Top=340
Left=100

[Wall51]
WallType=4
Top=340
Left=520

[Wall52]
WallType=4
Top=340
Left=540

[Wall53]
WallType=4
Top=340
Left=560

[Wall54]
WallType=4
Top=340
Left=580

[Wall55]
WallType=1
Top=400
Left=240

[Wall56]
WallType=4
Top=400
Left=280

[Wall57]
WallType=4
Top=400
Left=300

[Wall58]
WallType=4
Top=400
Left=320

[Wall59]
WallType=4
Top=400
Left=340

[Wall60]
WallType=1
Top=400
Left=360

[Wall61]
WallType=4
Top=440
Left=260

[Wall62]
WallType=4
Top=440
Left=360

[Wall63]
WallType=4
Top=460
Left=260

[Wall64]
WallType=4
Top=460
Left=360

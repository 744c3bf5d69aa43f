; Made by tools/make_levels.py from tools/level_maps/level12.map: change the map, not this file.
[LevelInfo]
Name=Woodland
Difficulty=Tricky
SmallTanks=4
LargeTanks=4
BautaTanks=3
FastTanks=4
SmartTanks=1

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
Left=200

[Wall3]
WallType=2
Top=40
Left=240

[Wall4]
WallType=2
Top=40
Left=360

[Wall5]
WallType=2
Top=40
Left=400

[Wall6]
WallType=2
Top=40
Left=520

[Wall7]
WallType=2
Top=40
Left=560

[Wall8]
WallType=2
Top=80
Left=40

[Wall9]
WallType=2
Top=80
Left=80

[Wall10]
WallType=2
Top=80
Left=200

[Wall11]
WallType=2
Top=80
Left=240

[Wall12]
WallType=2
Top=80
Left=360

[Wall13]
WallType=2
Top=80
Left=400

[Wall14]
WallType=2
Top=80
Left=520

[Wall15]
WallType=2
Top=80
Left=560

[Wall16]
WallType=4
Top=120
Left=120

[Wall17]
WallType=4
Top=120
Left=140

[Wall18]
WallType=4
Top=120
Left=160

[Wall19]
WallType=4
Top=120
Left=180

[Wall20]
WallType=4
Top=120
Left=440

[Wall21]
WallType=4
Top=120
Left=460

[Wall22]
WallType=4
Top=120
Left=480

[Wall23]
WallType=4
Top=120
Left=500

[Wall24]
WallType=2
Top=160
Left=0

[Wall25]
WallType=2
Top=160
Left=40

[Wall26]
WallType=2
Top=160
Left=200

[Wall27]
WallType=2
Top=160
Left=240

[Wall28]
WallType=2
Top=160
Left=280

[Wall29]
WallType=2
Top=160
Left=320

[Wall30]
WallType=2
Top=160
Left=360

[Wall31]
WallType=2
Top=160
Left=400

[Wall32]
WallType=2
Top=160
Left=560

[Wall33]
WallType=2
Top=160
Left=600

[Wall34]
WallType=2
Top=200
Left=0

[Wall35]
WallType=2
Top=200
Left=40

[Wall36]
WallType=2
Top=200
Left=200

[Wall37]
WallType=2
Top=200
Left=240

[Wall38]
WallType=2
Top=200
Left=280

[Wall39]
WallType=2
Top=200
Left=320

[Wall40]
WallType=2
Top=200
Left=360

[Wall41]
WallType=2
Top=200
Left=400

[Wall42]
WallType=2
Top=200
Left=560

[Wall43]
WallType=2
Top=200
Left=600

[Wall44]
WallType=4
Top=240
Left=160

[Wall45]
WallType=4
Top=240
Left=180

[Wall46]
WallType=4
Top=240
Left=280

[Wall47]
WallType=4
Top=240
Left=300

[Wall48]
WallType=4
Top=240
Left=320

[Wall49]
WallType=4
Top=240
Left=340

[Wall50]
WallType=4
Top=240
Left=440

[Wall51]
WallType=4
Top=240
Left=460

[Wall52]
WallType=2
Top=280
Left=40

[Wall53]
WallType=2
Top=280
Left=80

[Wall54]
WallType=2
Top=280
Left=120

[Wall55]
WallType=2
Top=280
Left=440

[Wall56]
WallType=2
Top=280
Left=480

[Wall57]
WallType=2
Top=280
Left=520

[Wall58]
WallType=2
Top=320
Left=40

[Wall59]
WallType=2
Top=320
Left=80

[Wall60]
WallType=2
Top=320
Left=120

[Wall61]
WallType=1
Top=320
Left=240

[Wall62]
WallType=1
Top=320
Left=360

[Wall63]
WallType=2
Top=320
Left=440

[Wall64]
WallType=2
Top=320
Left=480

[Wall65]
WallType=2
Top=320
Left=520

[Wall66]
WallType=1
Top=400
Left=240

[Wall67]
WallType=4
Top=400
Left=280

[Wall68]
WallType=4
Top=400
Left=300

[Wall69]
WallType=4
Top=400
Left=320

[Wall70]
WallType=4
Top=400
Left=340

[Wall71]
WallType=1
Top=400
Left=360

[Wall72]
WallType=4
Top=440
Left=260

[Wall73]
WallType=4
Top=440
Left=360

[Wall74]
WallType=4
Top=460
Left=260

[Wall75]
WallType=4
Top=460
Left=360

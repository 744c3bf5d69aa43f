; Made by tools/make_levels.py from tools/level_maps/level13.map: change the map, not this file.
[LevelInfo]
Name=Dunes
Difficulty=Tricky
SmallTanks=4
LargeTanks=4
BautaTanks=3
FastTanks=5
SmartTanks=1

[Wall0]
WallType=6
Top=40
Left=40

[Wall1]
WallType=6
Top=40
Left=80

[Wall2]
WallType=6
Top=40
Left=120

[Wall3]
WallType=6
Top=40
Left=160

[Wall4]
WallType=6
Top=40
Left=200

[Wall5]
WallType=6
Top=40
Left=240

[Wall6]
WallType=6
Top=40
Left=360

[Wall7]
WallType=6
Top=40
Left=400

[Wall8]
WallType=6
Top=40
Left=440

[Wall9]
WallType=6
Top=40
Left=480

[Wall10]
WallType=6
Top=40
Left=520

[Wall11]
WallType=6
Top=40
Left=560

[Wall12]
WallType=6
Top=80
Left=40

[Wall13]
WallType=6
Top=80
Left=80

[Wall14]
WallType=6
Top=80
Left=120

[Wall15]
WallType=6
Top=80
Left=160

[Wall16]
WallType=6
Top=80
Left=200

[Wall17]
WallType=6
Top=80
Left=240

[Wall18]
WallType=6
Top=80
Left=360

[Wall19]
WallType=6
Top=80
Left=400

[Wall20]
WallType=6
Top=80
Left=440

[Wall21]
WallType=6
Top=80
Left=480

[Wall22]
WallType=6
Top=80
Left=520

[Wall23]
WallType=6
Top=80
Left=560

[Wall24]
WallType=4
Top=120
Left=120

[Wall25]
WallType=4
Top=120
Left=140

[Wall26]
WallType=4
Top=120
Left=160

[Wall27]
WallType=4
Top=120
Left=180

[Wall28]
WallType=4
Top=120
Left=440

[Wall29]
WallType=4
Top=120
Left=460

[Wall30]
WallType=4
Top=120
Left=480

[Wall31]
WallType=4
Top=120
Left=500

[Wall32]
WallType=6
Top=160
Left=0

[Wall33]
WallType=6
Top=160
Left=40

[Wall34]
WallType=6
Top=160
Left=80

[Wall35]
WallType=6
Top=160
Left=120

[Wall36]
WallType=1
Top=160
Left=240

[Wall37]
WallType=1
Top=160
Left=280

[Wall38]
WallType=1
Top=160
Left=320

[Wall39]
WallType=1
Top=160
Left=360

[Wall40]
WallType=6
Top=160
Left=480

[Wall41]
WallType=6
Top=160
Left=520

[Wall42]
WallType=6
Top=160
Left=560

[Wall43]
WallType=6
Top=160
Left=600

[Wall44]
WallType=6
Top=200
Left=0

[Wall45]
WallType=6
Top=200
Left=40

[Wall46]
WallType=6
Top=200
Left=80

[Wall47]
WallType=6
Top=200
Left=120

[Wall48]
WallType=6
Top=200
Left=480

[Wall49]
WallType=6
Top=200
Left=520

[Wall50]
WallType=6
Top=200
Left=560

[Wall51]
WallType=6
Top=200
Left=600

[Wall52]
WallType=4
Top=260
Left=80

[Wall53]
WallType=4
Top=260
Left=100

[Wall54]
WallType=4
Top=260
Left=200

[Wall55]
WallType=4
Top=260
Left=220

[Wall56]
WallType=4
Top=260
Left=400

[Wall57]
WallType=4
Top=260
Left=420

[Wall58]
WallType=4
Top=260
Left=520

[Wall59]
WallType=4
Top=260
Left=540

[Wall60]
WallType=6
Top=280
Left=80

[Wall61]
WallType=6
Top=280
Left=120

[Wall62]
WallType=6
Top=280
Left=160

[Wall63]
WallType=6
Top=280
Left=200

[Wall64]
WallType=6
Top=280
Left=240

[Wall65]
WallType=6
Top=280
Left=360

[Wall66]
WallType=6
Top=280
Left=400

[Wall67]
WallType=6
Top=280
Left=440

[Wall68]
WallType=6
Top=280
Left=480

[Wall69]
WallType=6
Top=280
Left=520

[Wall70]
WallType=6
Top=320
Left=80

[Wall71]
WallType=6
Top=320
Left=120

[Wall72]
WallType=6
Top=320
Left=160

[Wall73]
WallType=6
Top=320
Left=200

[Wall74]
WallType=6
Top=320
Left=240

[Wall75]
WallType=6
Top=320
Left=360

[Wall76]
WallType=6
Top=320
Left=400

[Wall77]
WallType=6
Top=320
Left=440

[Wall78]
WallType=6
Top=320
Left=480

[Wall79]
WallType=6
Top=320
Left=520

[Wall80]
WallType=1
Top=400
Left=240

[Wall81]
WallType=4
Top=400
Left=280

[Wall82]
WallType=4
Top=400
Left=300

[Wall83]
WallType=4
Top=400
Left=320

[Wall84]
WallType=4
Top=400
Left=340

[Wall85]
WallType=1
Top=400
Left=360

[Wall86]
WallType=4
Top=440
Left=260

[Wall87]
WallType=4
Top=440
Left=360

[Wall88]
WallType=4
Top=460
Left=260

[Wall89]
WallType=4
Top=460
Left=360

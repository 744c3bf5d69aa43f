; Made by tools/make_levels.py from tools/level_maps/level30.map: change the map, not this file.
[LevelInfo]
Name=Tamberlock
Difficulty=Insane
SmallTanks=2
LargeTanks=8
BautaTanks=8
FastTanks=8
SmartTanks=6

[Wall0]
WallType=2
Top=40
Left=80

[Wall1]
WallType=2
Top=40
Left=120

[Wall2]
WallType=6
Top=40
Left=240

[Wall3]
WallType=6
Top=40
Left=280

[Wall4]
WallType=2
Top=40
Left=400

[Wall5]
WallType=2
Top=40
Left=440

[Wall6]
WallType=6
Top=40
Left=560

[Wall7]
WallType=6
Top=40
Left=600

[Wall8]
WallType=1
Top=80
Left=0

[Wall9]
WallType=4
Top=80
Left=80

[Wall10]
WallType=4
Top=80
Left=100

[Wall11]
WallType=4
Top=80
Left=120

[Wall12]
WallType=4
Top=80
Left=140

[Wall13]
WallType=4
Top=80
Left=160

[Wall14]
WallType=4
Top=80
Left=180

[Wall15]
WallType=1
Top=80
Left=240

[Wall16]
WallType=1
Top=80
Left=360

[Wall17]
WallType=4
Top=80
Left=440

[Wall18]
WallType=4
Top=80
Left=460

[Wall19]
WallType=4
Top=80
Left=480

[Wall20]
WallType=4
Top=80
Left=500

[Wall21]
WallType=4
Top=80
Left=520

[Wall22]
WallType=4
Top=80
Left=540

[Wall23]
WallType=1
Top=80
Left=600

[Wall24]
WallType=3
Top=160
Left=0

[Wall25]
WallType=3
Top=160
Left=40

[Wall26]
WallType=3
Top=160
Left=80

[Wall27]
WallType=5
Top=160
Left=120

[Wall28]
WallType=3
Top=160
Left=160

[Wall29]
WallType=3
Top=160
Left=200

[Wall30]
WallType=3
Top=160
Left=240

[Wall31]
WallType=3
Top=160
Left=280

[Wall32]
WallType=3
Top=160
Left=320

[Wall33]
WallType=3
Top=160
Left=360

[Wall34]
WallType=3
Top=160
Left=400

[Wall35]
WallType=3
Top=160
Left=440

[Wall36]
WallType=5
Top=160
Left=480

[Wall37]
WallType=3
Top=160
Left=520

[Wall38]
WallType=3
Top=160
Left=560

[Wall39]
WallType=3
Top=160
Left=600

[Wall40]
WallType=2
Top=200
Left=40

[Wall41]
WallType=2
Top=200
Left=80

[Wall42]
WallType=1
Top=200
Left=160

[Wall43]
WallType=6
Top=200
Left=280

[Wall44]
WallType=6
Top=200
Left=320

[Wall45]
WallType=1
Top=200
Left=440

[Wall46]
WallType=2
Top=200
Left=520

[Wall47]
WallType=2
Top=200
Left=560

[Wall48]
WallType=3
Top=240
Left=0

[Wall49]
WallType=3
Top=240
Left=40

[Wall50]
WallType=3
Top=240
Left=80

[Wall51]
WallType=3
Top=240
Left=120

[Wall52]
WallType=3
Top=240
Left=160

[Wall53]
WallType=3
Top=240
Left=200

[Wall54]
WallType=5
Top=240
Left=240

[Wall55]
WallType=5
Top=240
Left=280

[Wall56]
WallType=3
Top=240
Left=320

[Wall57]
WallType=3
Top=240
Left=360

[Wall58]
WallType=3
Top=240
Left=400

[Wall59]
WallType=3
Top=240
Left=440

[Wall60]
WallType=3
Top=240
Left=480

[Wall61]
WallType=3
Top=240
Left=520

[Wall62]
WallType=5
Top=240
Left=560

[Wall63]
WallType=3
Top=240
Left=600

[Wall64]
WallType=4
Top=280
Left=80

[Wall65]
WallType=4
Top=280
Left=100

[Wall66]
WallType=4
Top=280
Left=160

[Wall67]
WallType=4
Top=280
Left=180

[Wall68]
WallType=4
Top=280
Left=400

[Wall69]
WallType=4
Top=280
Left=420

[Wall70]
WallType=4
Top=280
Left=480

[Wall71]
WallType=4
Top=280
Left=500

[Wall72]
WallType=1
Top=320
Left=40

[Wall73]
WallType=1
Top=320
Left=80

[Wall74]
WallType=2
Top=320
Left=200

[Wall75]
WallType=2
Top=320
Left=240

[Wall76]
WallType=2
Top=320
Left=360

[Wall77]
WallType=2
Top=320
Left=400

[Wall78]
WallType=1
Top=320
Left=520

[Wall79]
WallType=1
Top=320
Left=560

[Wall80]
WallType=4
Top=380
Left=240

[Wall81]
WallType=4
Top=380
Left=260

[Wall82]
WallType=4
Top=380
Left=280

[Wall83]
WallType=4
Top=380
Left=300

[Wall84]
WallType=4
Top=380
Left=320

[Wall85]
WallType=4
Top=380
Left=340

[Wall86]
WallType=4
Top=380
Left=360

[Wall87]
WallType=4
Top=380
Left=380

[Wall88]
WallType=1
Top=400
Left=240

[Wall89]
WallType=4
Top=400
Left=280

[Wall90]
WallType=4
Top=400
Left=300

[Wall91]
WallType=4
Top=400
Left=320

[Wall92]
WallType=4
Top=400
Left=340

[Wall93]
WallType=1
Top=400
Left=360

[Wall94]
WallType=1
Top=440
Left=240

[Wall95]
WallType=1
Top=440
Left=360

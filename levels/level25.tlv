; Made by tools/make_levels.py from tools/level_maps/level25.map: change the map, not this file.
[LevelInfo]
Name=Lock and Key
Difficulty=Very Hard
SmallTanks=3
LargeTanks=6
BautaTanks=6
FastTanks=7
SmartTanks=4

[Wall0]
WallType=4
Top=60
Left=80

[Wall1]
WallType=4
Top=60
Left=100

[Wall2]
WallType=4
Top=60
Left=120

[Wall3]
WallType=4
Top=60
Left=140

[Wall4]
WallType=4
Top=60
Left=160

[Wall5]
WallType=4
Top=60
Left=180

[Wall6]
WallType=4
Top=60
Left=200

[Wall7]
WallType=4
Top=60
Left=220

[Wall8]
WallType=4
Top=60
Left=240

[Wall9]
WallType=4
Top=60
Left=260

[Wall10]
WallType=4
Top=60
Left=360

[Wall11]
WallType=4
Top=60
Left=380

[Wall12]
WallType=4
Top=60
Left=400

[Wall13]
WallType=4
Top=60
Left=420

[Wall14]
WallType=4
Top=60
Left=440

[Wall15]
WallType=4
Top=60
Left=460

[Wall16]
WallType=4
Top=60
Left=480

[Wall17]
WallType=4
Top=60
Left=500

[Wall18]
WallType=4
Top=60
Left=520

[Wall19]
WallType=4
Top=60
Left=540

[Wall20]
WallType=1
Top=120
Left=40

[Wall21]
WallType=2
Top=120
Left=120

[Wall22]
WallType=1
Top=120
Left=200

[Wall23]
WallType=1
Top=120
Left=280

[Wall24]
WallType=1
Top=120
Left=360

[Wall25]
WallType=2
Top=120
Left=440

[Wall26]
WallType=1
Top=120
Left=520

[Wall27]
WallType=3
Top=200
Left=0

[Wall28]
WallType=3
Top=200
Left=40

[Wall29]
WallType=3
Top=200
Left=80

[Wall30]
WallType=3
Top=200
Left=120

[Wall31]
WallType=3
Top=200
Left=160

[Wall32]
WallType=3
Top=200
Left=200

[Wall33]
WallType=3
Top=200
Left=240

[Wall34]
WallType=5
Top=200
Left=280

[Wall35]
WallType=3
Top=200
Left=320

[Wall36]
WallType=3
Top=200
Left=360

[Wall37]
WallType=3
Top=200
Left=400

[Wall38]
WallType=3
Top=200
Left=440

[Wall39]
WallType=3
Top=200
Left=480

[Wall40]
WallType=3
Top=200
Left=520

[Wall41]
WallType=5
Top=200
Left=560

[Wall42]
WallType=3
Top=200
Left=600

[Wall43]
WallType=3
Top=240
Left=0

[Wall44]
WallType=3
Top=240
Left=40

[Wall45]
WallType=3
Top=240
Left=80

[Wall46]
WallType=3
Top=240
Left=120

[Wall47]
WallType=3
Top=240
Left=160

[Wall48]
WallType=3
Top=240
Left=200

[Wall49]
WallType=3
Top=240
Left=240

[Wall50]
WallType=5
Top=240
Left=280

[Wall51]
WallType=3
Top=240
Left=320

[Wall52]
WallType=3
Top=240
Left=360

[Wall53]
WallType=3
Top=240
Left=400

[Wall54]
WallType=3
Top=240
Left=440

[Wall55]
WallType=3
Top=240
Left=480

[Wall56]
WallType=3
Top=240
Left=520

[Wall57]
WallType=5
Top=240
Left=560

[Wall58]
WallType=3
Top=240
Left=600

[Wall59]
WallType=1
Top=280
Left=240

[Wall60]
WallType=1
Top=280
Left=320

[Wall61]
WallType=6
Top=320
Left=40

[Wall62]
WallType=6
Top=320
Left=80

[Wall63]
WallType=6
Top=320
Left=120

[Wall64]
WallType=6
Top=320
Left=440

[Wall65]
WallType=6
Top=320
Left=480

[Wall66]
WallType=6
Top=320
Left=520

[Wall67]
WallType=4
Top=380
Left=240

[Wall68]
WallType=4
Top=380
Left=260

[Wall69]
WallType=4
Top=380
Left=280

[Wall70]
WallType=4
Top=380
Left=300

[Wall71]
WallType=4
Top=380
Left=320

[Wall72]
WallType=4
Top=380
Left=340

[Wall73]
WallType=4
Top=380
Left=360

[Wall74]
WallType=4
Top=380
Left=380

[Wall75]
WallType=1
Top=400
Left=240

[Wall76]
WallType=4
Top=400
Left=280

[Wall77]
WallType=4
Top=400
Left=300

[Wall78]
WallType=4
Top=400
Left=320

[Wall79]
WallType=4
Top=400
Left=340

[Wall80]
WallType=1
Top=400
Left=360

[Wall81]
WallType=1
Top=440
Left=240

[Wall82]
WallType=1
Top=440
Left=360
